#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/battle/projectile/arrow_effect_manager.h"
#include "game/core/common_defines.h"
#include "game/data/tables/constants.h"

namespace engine {
class ClipPlayer;
class Collider;
class RigidBody;
}  // namespace engine

namespace corvane {
class BulletController;
}

class ArrowScar;
class LocalMoveCamera;
class ShadowProjector;
class TargetManager;
class TargetObject;
struct ShootData;
struct ShootResult;

/// The two weapons whose projectile is seen as an arrow rather than as a bullet.
constexpr bool ShootsArrows(int weaponId) { return weaponId == 30 || weaponId == 39; }

/// A projectile, arrow or bullet. It acts out a shot that is already decided: it flies the shot's line, hands each hit
/// to its target when its moment comes, lands, and leaves the rest to the follow camera.
class ArrowObject : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;
  using Shot = std::shared_ptr<ShootData>;

  /// Its turn on the weapon's mount.
  static inline const engine::Vec3 DISPLAY_ROT{0, 0, 0};

  void Shoot(Shot data, engine::Ref<TargetManager> targetMgr, float velocity, engine::Ref<LocalMoveCamera> local,
             Constants::TemporaryWeaponType tmpType);
  /// Null when the shot has no such result.
  static std::shared_ptr<ShootResult> getNextHitTarget(int index, const Shot& data);
  /// Puts the head at `endPos`. A miss glances off a hard surface and falls.
  void tryPhysicalCollision(EnvMaterials hitted, HitObjectType objType, bool hitRealTarget, engine::Vec3 endPos);
  /// Sticks the projectile into `final_to` and leaves its mark.
  void PlayHitAnimation(const Shot& data);

  // The model's own clips, which a projectile that carries a bullet does without.
  void PlayArrowFlight();
  void StopArrowRotate();
  void ReadyOnAnimation();

  /// Hides a projectile that is stuck in nothing, back on its mount.
  void ResetParent();
  void keepTrans();
  void restoreTrans();
  void stopArrowEffect(ArrowState state);
  /// Takes the collider whose object is the visible arrow, and hides it.
  void SetArrowGo(engine::Ref<engine::Collider> col);

  float CurrArrowLength() const { return m_fLength; }
  /// In the projectile's own frame; zero without a head node.
  engine::Vec3 getHeadDiffPosFromCenter() const;
  engine::Vec3 getHeadTailDiffPosFromCenter() const;

  // Its parts, which the pool finds.
  float m_fLength = 0;
  ObjectRef m_transHeader, m_transHeaderTail;
  engine::Ref<engine::ClipPlayer> m_aniShape;
  ObjectRef m_objShape;
  engine::Ref<engine::RigidBody> m_rigid;
  engine::Ref<ArrowScar> scar;
  engine::Ref<ShadowProjector> shadowTarget;
  /// The trail of a pistol's bullet.
  ObjectRef arrowTail;
  engine::Ref<corvane::BulletController> bullet;

  // Set before each shot.
  /// The target of the last hit, and where it is hit.
  engine::Ref<TargetObject> final_to;
  engine::Vec3 targetPos;
  std::shared_ptr<ArrowEffectManager> arrowFx;

  float arrowSpeed = 0;
  Constants::TemporaryWeaponType tempWeaponType = Constants::TemporaryWeaponType::None;
  /// Cleared when the battle is left.
  bool bRef = true;

 private:
  ENGINE_COMPONENT(ArrowObject);

  engine::Routine coUpdateBezierMove(Shot data, engine::Ref<TargetManager> targetMgr);
  void DressFor(int weaponId);
  engine::Vec3 StopShortOf(engine::Vec3 position, engine::Vec3 start, engine::Vec3 end) const;
  void ShrinkBullet(float progress);
  void MoveTo(engine::Vec3 position);
  void Deliver(const Shot& data, int index, TargetManager& targetMgr);
  void EndFlight(const Shot& data, engine::Ref<TargetManager> targetMgr, engine::Vec3 end);
  void LeaveMark(const ShootData& data, const ShootResult& result);

  /// The weapon's mount, from which it was fired.
  ObjectRef m_parent;
  engine::Ref<engine::Collider> m_mcollider;
  std::vector<ObjectRef> colliderEffect;
  engine::Ref<LocalMoveCamera> mCam;
  /// Set for good by the first hit that is far enough away to be worth the show.
  bool showArrowEffect = false;
  engine::Vec3 bRotation, bPos;
};
