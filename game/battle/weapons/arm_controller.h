#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/asset/fields.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class ObjectTemplate;
class Renderer;
class Sprite;
class WorldSprite;
}  // namespace engine

namespace corvane {
class FPSShooterWeapon;
enum class State;
}  // namespace corvane

class AimController;
class Shooter;
struct ShootData;
enum class Shoot_Status;

/// The battle's handle on the weapon in view: its tuning, upgrade parts, muzzle effects and animation.
class ArmController : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;

  enum class WeaponPartType { Scope = 1, Magazine, Muzzle, gunstock, gunKnife, gunEffect };

  /// The path of a weapon's first-person template.
  static std::string GetWeaponSrc(int weaponId);
  static std::string_view SHOOTING_PREPARATION_ANIM_NAME();

  void SetArmAnimator(engine::Ref<engine::Animator> animator, int weaponID, ObjectRef rightHandlePoint, bool isPickUp);
  /// Shows the attachments that the weapon's upgrades have earned.
  void InitWeaponParts(int weaponID);
  void LoadMuzzleEffect(int weaponId);

  /// A draw begins.
  void OnShootingPrepared();
  void AutoAim();
  void OnShootGo(const ShootData& data);
  void GrenadeShootGo();
  /// Readies the next shot. Sends "BATTLE_RESET" with these three arguments, unless the weapon is a machine gun.
  void OnBattleReset(engine::Ref<AimController> ctrl, Shoot_Status prevStatus, bool isCancelShoot);
  void OnIdle() { OnRelax(); }
  void OnRelax();
  /// Throws out a spent case.
  void SpawnBullet();
  bool isAiming() const;
  bool isFiring() const;

  /// Switches the picture inside the scope, on weapons that have one.
  void SetScopeVisible(bool visible);
  void ModifyEyeCameraCullMask();

  /// That of the weapon created last.
  static inline bool hasScope = true;

  engine::Ref<corvane::FPSShooterWeapon> shooterWeapon;
  engine::Ref<Shooter> mShooter;
  /// Empty for the usual one.
  std::string crosshairName;
  ObjectRef fireStartPos;
  bool _hasScope = false;
  /// The crosshair's pose in a wide view (80) and in any other (50).
  engine::Vec3 crosshairPosition80{0, -0.1f, 0};
  engine::Vec3 crosshairScale80{0.5f};
  engine::Vec3 crosshairPosition50{0, -0.1f, 0};
  engine::Vec3 crosshairScale50{0.5f};
  engine::Vec3 crosshairRotation{0, 180, 0};
  float eyeCamFOV = 34;
  float eyeCamPosZ = 0.85f;
  /// The fields of view at which the scope's zoom starts and ends.
  float scopeFOVMin = 15;
  float scopeFOVMax = 15;
  engine::Vec2 rotateSpeedRatio{0.004f};
  float bulletSpeed = 1000;
  float shootingDelay = 0.5f;
  int bulletsInOneShoot = 3;
  float oneBulletShootDelay = 0.15f;
  float shootingPreparationSpeed = 1.5f;
  float ZoomInCallDelay = 0.75f;
  float shootingFocusDelay = 0.1f;
  float shootingFocusDuration = 0.4f;
  ObjectRef muzzleEffectPos;
  ObjectRef scopeCam;
  engine::Ref<engine::Renderer> scopeScreen;

 protected:
  void OnCreate() override;

 private:
  ENGINE_COMPONENT(ArmController, shooterWeapon, crosshairName, fireStartPos, _hasScope, crosshairPosition80,
                   crosshairScale80, crosshairPosition50, crosshairScale50, crosshairRotation, eyeCamFOV, eyeCamPosZ,
                   scopeFOVMin, scopeFOVMax, rotateSpeedRatio, bulletSpeed, shootingDelay, bulletsInOneShoot,
                   oneBulletShootDelay, shootingPreparationSpeed, ZoomInCallDelay, shootingFocusDelay,
                   shootingFocusDuration, gunShellOuter, gunShellObj, muzzleEffectPos, muzzleEffectPrefab,
                   muzzleBulletEffectPrefab, parts, oldScope, m_scopeTexture, scopeCam, scopeScreen, scopeCrosshair,
                   scopeMask);

  struct WeaponPartEntity {
    ENGINE_RECORD(partType, weaponPart)
    WeaponPartType partType = WeaponPartType::Scope;
    ObjectRef weaponPart;
  };

  void PublishTuning() const;
  void ReplaceScope();
  void Request(corvane::State state);

  ObjectRef gunShellOuter;
  engine::Asset<engine::ObjectTemplate> gunShellObj;
  engine::Vec3 muzzleOffsetPos;
  engine::Asset<engine::ObjectTemplate> muzzleEffectPrefab;
  engine::Asset<engine::ObjectTemplate> muzzleBulletEffectPrefab;
  ObjectRef muzzleEffect;
  ObjectRef muzzleBulletEffect;
  std::vector<WeaponPartEntity> parts;
  /// The scope that a fitted one replaces, and the fitted one's reticle.
  ObjectRef oldScope;
  engine::Asset<engine::Sprite> m_scopeTexture;
  engine::Ref<engine::WorldSprite> scopeCrosshair;
  engine::Ref<engine::WorldSprite> scopeMask;
};
