/*
 * Connects the battle's events to the weapon in view. On creation the arm works out its scope
 * range, publishes its tuning to the shared GamePredata and hides its upgrade parts;
 * InitWeaponParts then shows the earned ones, and LoadMuzzleEffect fetches the effects that a shot
 * plays. During battle, the shot events become animation states requested from shooterWeapon,
 * which also answers whether the arm is aiming or firing. Much of the equipment is optional, so a
 * missing piece usually just skips its step.
 */
#include "game/battle/weapons/arm_controller.h"

#include "game/battle/weapons/cs_weapon_controller.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/message/bus.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particles.h"
#include "engine/render/effects/world_sprite.h"
#include "engine/render/sprite.h"
#include "engine/scene/registration.h"
#include "game/battle/aiming/aim_controller.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/battle/records/player_info.h"
#include "game/battle/records/shoot_data.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/weapons/fps_shooter_weapon.h"
#include "game/battle/weapons/gun_shell_controller.h"
#include "game/battle/weapons/muzzle_effects.h"
#include "game/data/attributes/cache_data_class.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/data/tables/game_predata.h"
#include "game/ui/framework/ludra_utils.h"

using corvane::State;

ENGINE_REGISTER(ArmController);

std::string ArmController::GetWeaponSrc(int weaponId) {
  const corvane::WeaponDefine* row = Tables().GetWeaponByid(weaponId);
  // An unknown id gives the bare "Prefabs/", which names no template, rather than an error.
  return "Prefabs/" + (row ? row->srcName : std::string());
}

std::string_view ArmController::SHOOTING_PREPARATION_ANIM_NAME() {
  // Reads the static flag, so the answer follows the arm created last, whichever weapon the caller
  // has in mind.
  return hasScope ? "ShootingPreparation" : "ShootingPreparationNoScope";
}

void ArmController::OnCreate() {
  constexpr float kUnzoomedFov = 50;
  constexpr float kZoomPerRange = 0.5f;
  // Replaces the value loaded with the component. Each unit of scope range counts for half: a
  // range of 8 passes 4 to GetNewFovBy, against a base of 50.
  scopeFOVMax = Ludra::Utils::GetNewFovBy(kUnzoomedFov, corvane::CacheDataClass::GetScopeFOVMax() * kZoomPerRange);
  // With both ends equal, the scope does not zoom in common games. This has to follow the line
  // above and precede PublishTuning, which copies both values.
  if (GlobalDataSource::Instance().gameType == GlobalTypes::GameType::Common) scopeFOVMin = scopeFOVMax;
  hasScope = _hasScope;
  PublishTuning();
  // Parts start hidden because InitWeaponParts only switches parts on; it has to run after this.
  for (const WeaponPartEntity& part : parts) part.weaponPart->SetActive(false);
}

// GamePredata is shared, so the arm created last overwrites the values of the one before. The
// values are copied once, on creation; changing a field of the arm afterwards does not reach
// GamePredata.
void ArmController::PublishTuning() const {
  constexpr float kFastBulletSpeed = 1000;
  GamePredata& constants = GamePredata::Instance();
  constants.EyeCamReadyFOV = eyeCamFOV;
  constants.EyeCamReadyPosZ = eyeCamPosZ;
  constants.ScopeFOVMax = scopeFOVMax;
  constants.ScopeFOVMin = scopeFOVMin;
  constants.HumanRotRatio = rotateSpeedRatio;
  constants.BulletFlyRatio = corvane::ContrastTest::fastShooting ? kFastBulletSpeed : bulletSpeed;
  constants.ShootingPreparationSpeed = shootingPreparationSpeed;
  constants.ShootingFocusDelay = shootingFocusDelay;
  constants.ShootingFocusDuration = shootingFocusDuration;
}

void ArmController::SetArmAnimator(engine::Ref<engine::Animator> animator, int weaponID, ObjectRef rightHandlePoint,
                                   bool isPickUp) {
  if (!shooterWeapon) return;
  shooterWeapon->UpdateAnimator(animator, weaponID, isPickUp);
  shooterWeapon->rightHandlePoint_bullet = rightHandlePoint;
}

void ArmController::InitWeaponParts(int weaponID) {
  const int level = corvane::Player::Instance().GetWeaponAttributeSumLevel(weaponID);
  for (const corvane::WeaponPartDefine& row : Tables().WeaponPart) {
    // A part is earned when its level is at or below the weapon's summed level: at level 5, a row
    // with equipLevel 5 passes and one with 6 does not.
    if (row.weaponID != weaponID || row.equipLevel > level) continue;
    const WeaponPartType type{row.partType};
    const auto part = std::ranges::find(parts, type, &WeaponPartEntity::partType);
    // The table may list a part that this model does not have.
    if (part == parts.end()) continue;
    part->weaponPart->SetActive(true);
    if (type == WeaponPartType::Scope) ReplaceScope();
    // With fewer than three numbers the offset stays as it was. If several earned muzzle rows
    // qualify, the last one in the table sets it.
    if (type == WeaponPartType::Muzzle && row.muzzlePos.size() >= 3) {
      muzzleOffsetPos = {row.muzzlePos[0], row.muzzlePos[1], row.muzzlePos[2]};
    }
  }
}

void ArmController::ReplaceScope() {
  // The new reticle is applied only on weapons that have an old scope to give up.
  if (!oldScope) return;
  oldScope->SetActive(false);
  if (m_scopeTexture && scopeCrosshair) scopeCrosshair->sprite = m_scopeTexture;
}

// The two effects come from separate shared dictionaries. Until this has run, both references are
// empty and OnShootGo shows no flash of its own.
void ArmController::LoadMuzzleEffect(int weaponId) {
  muzzleEffect = SharedMuzzleEffect(StaticObjectManager::muzzleEffectDic, weaponId, muzzleEffectPrefab);
  muzzleBulletEffect =
      SharedMuzzleEffect(StaticObjectManager::muzzleBulletEffectDic, weaponId, muzzleBulletEffectPrefab);
  if (const auto practiceGun = Object().Get<CsWeaponController>()) practiceGun->LoadMuzzleEffect(weaponId);
}

// Every state change of this class passes through here, so an arm without a shooterWeapon ignores
// them all.
void ArmController::Request(State state) {
  if (shooterWeapon) shooterWeapon->SetAniState(state);
}

void ArmController::OnShootingPrepared() {
  // Clears what the previous shot left at the muzzle before the next draw.
  if (muzzleBulletEffect) muzzleBulletEffect->SetActive(false);
  Request(State::Aim);
}

void ArmController::AutoAim() { Request(State::Aim); }

void ArmController::OnRelax() { Request(State::Relax); }

void ArmController::GrenadeShootGo() { Request(State::Fire); }

void ArmController::OnShootGo(const ShootData& data) {
  // An effect is placed and turned before it is activated, so it does not appear for a moment
  // where the last shot left it. The muzzle offset is added as it stands, without being turned
  // with the weapon.
  const auto play = [&](const ObjectRef& effect, bool aimed) {
    if (!effect || !muzzleEffectPos) return;
    effect->SetPosition(muzzleEffectPos->Position() + muzzleOffsetPos);
    if (aimed) effect->LookAt(data.fireDirectDestPos);
    effect->SetActive(true);
    engine::Particles::PlayAll(*effect);
  };
  play(muzzleEffect, true);
  // Only a shotgun's bullet effect is turned towards the target; for other weapons it keeps its
  // rotation.
  play(muzzleBulletEffect, IsShotgun(data.weaponType));
  // The practice gun shows its flash and its cases itself.
  if (const auto practiceGun = Object().Get<CsWeaponController>()) practiceGun->Fire(data);
  Request(State::Fire);
}

void ArmController::OnBattleReset(engine::Ref<AimController> ctrl, Shoot_Status prevStatus, bool isCancelShoot) {
  if (shooterWeapon) shooterWeapon->FireEnd();
  // The broadcast makes ArcheryAdapter load and mount its bullet again, which a machine gun's
  // reset skips. FireEnd comes first, so the firing state is closed for either kind. Both ctrl and
  // its curPlayer must be set.
  if (ctrl->curPlayer->weaponType() == GlobalTypes::WeaponType::Machinegun) return;
  engine::Bus::Broadcast("BATTLE_RESET", ctrl, prevStatus, isCancelShoot);
}

void ArmController::SpawnBullet() {
  if (gunShellOuter && gunShellObj) GunShellController::SpawnFromWeapon(*gunShellOuter, *gunShellObj, true);
}

bool ArmController::isAiming() const { return shooterWeapon && shooterWeapon->aniState() == State::Aim; }

bool ArmController::isFiring() const { return shooterWeapon && shooterWeapon->aniState() == State::Fire; }

// The checks are nested: without a scopeCam nothing changes, and without a scopeScreen the
// crosshair and mask are left alone as well.
void ArmController::SetScopeVisible(bool visible) {
  if (!scopeCam) return;
  scopeCam->SetActive(visible);
  if (!scopeScreen) return;
  scopeScreen->SetEnabled(visible);
  if (scopeCrosshair) scopeCrosshair->Object().SetActive(visible);
  if (scopeMask) scopeMask->SetEnabled(visible);
}

void ArmController::ModifyEyeCameraCullMask() {
  using engine::LayerMask;
  if (!scopeCam) return;
  const LayerMask backdrop = LayerMask::Of({"Ground", "SelfWater", "Wall", "Sky"});
  const LayerMask detail =
      LayerMask::Of({"Default", "TransparentFX", "Target", "MuzzleEffect", "BackGround", "Shooter", "Ignore Raycast"});
  // While the scope camera is on, the eye camera draws just the surroundings and leaves targets
  // and effects out. This reads the camera's present state, so call it after SetScopeVisible,
  // which does not call it itself.
  mShooter->eyeCamera->layers = scopeCam->IsActive() ? backdrop : backdrop | detail;
}
