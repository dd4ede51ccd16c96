#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "game/battle/grenades/grenade_arc.h"

class ArmController;
class BaseShootView;
class TargetObject;
struct ShootResult;

/// Throws the grenade of an arm model at the events of its clip. The blast counts as the player's shot.
class GrenadeArrowCtrl : public engine::Component {
 public:
  /// Pulls the ring.
  void lashouhuan();
  /// Throws.
  void rengshoulei();
  /// Explodes.
  void DestroyArrow();
  /// Explodes if the collider is a living target's.
  void ArrowCollisionDestroy(engine::Ref<engine::Collider> col);
  void AimCancel() { loop->SetActive(true); }
  /// The hit on the target's best zone within the blast volume, or null.
  std::shared_ptr<ShootResult> GetNearestMaxScore(TargetObject& to) const;

 private:
  ENGINE_COMPONENT(GrenadeArrowCtrl, attackRadius, attackHeight, loop, arrow, armCtrl);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void StrikeTargets();

  float attackRadius = 0.5f;
  float attackHeight = 2;
  /// The pull ring, and the grenade itself.
  engine::Ref<engine::SceneObject> loop, arrow;
  engine::Ref<ArmController> armCtrl;

  /// Only in flight.
  std::optional<GrenadeArc> arc;
  engine::Ref<BaseShootView> mShootView;
  int mRound = 0;
  /// The blast volume.
  engine::Ref<engine::CapsuleCollider> mCollider;
};

/// Reports what a flying grenade's trigger meets, as "GRENADE_MOVE_COLLISION".
class GrenadeArrowCollisionHandler : public engine::Component, public engine::ContactHandler {
 public:
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  ENGINE_COMPONENT(GrenadeArrowCollisionHandler);
};
