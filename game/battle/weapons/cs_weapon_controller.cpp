#include "game/battle/weapons/cs_weapon_controller.h"

#include "engine/asset/resources.h"
#include "engine/render/effects/particles.h"
#include "engine/scene/registration.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/battle/records/shoot_data.h"
#include "game/battle/weapons/gun_shell_controller.h"
#include "game/battle/weapons/muzzle_effects.h"
#include "game/core/utils/orrin_utils.h"

ENGINE_REGISTER(CsWeaponController);

void CsWeaponController::AttachToGun(const std::string& prefabName, const std::string& prefabAttach) {
  if (prefabName.empty() || prefabAttach.empty()) return;
  ObjectRef& fitted = mPartsOfGunDict[prefabAttach];
  if (fitted) std::exchange(fitted, nullptr)->Destroy();
  const auto part = engine::Resources::Load<engine::ObjectTemplate>("Prefabs/PartsOfGun/" + prefabName);
  const ObjectRef point = OrrinUtils::FindChild(partsOfGunAttach, prefabAttach);
  if (!part || !point) return;
  fitted = part->Instantiate(point);
  fitted->ResetLocalPose();
}

void CsWeaponController::DisplayGunMagzine(const std::string& prefabName, const std::string& prefabAttach) {
  if (prefabName.empty() || prefabAttach.empty()) return;
  const ObjectRef point = OrrinUtils::FindChild(partsOfGunAttach, prefabAttach);
  if (!point) return;
  for (const ObjectRef& magazine : point->Children()) magazine->SetActive(magazine->Name() == prefabName);
}

void CsWeaponController::LoadMuzzleEffect(int weaponId) {
  muzzleEffect = SharedMuzzleEffect(StaticObjectManager::muzzleEffectDic, weaponId, muzzleEffectPrefab);
  muzzleBulletEffect =
      SharedMuzzleEffect(StaticObjectManager::muzzleBulletEffectDic, weaponId, muzzleBulletEffectPrefab);
}

void CsWeaponController::PlayMuzzleEffect() {
  if (muzzleEffect) engine::Particles::PlayAll(*muzzleEffect);
}

void CsWeaponController::Fire(const ShootData& data) {
  for (const ObjectRef& effect : {muzzleEffect, muzzleBulletEffect}) {
    if (!effect) continue;
    effect->SetPosition(muzzleEffectPos->Position());
    if (effect == muzzleEffect) effect->LookAt(data.fireDirectDestPos);
    effect->SetActive(true);
  }
  PlayMuzzleEffect();
  if (gunShellOuter && gunShellObj) GunShellController::SpawnFromWeapon(*gunShellOuter, *gunShellObj);
}

void CsWeaponController::MuzzleEffectHide() {
  if (muzzleEffect) muzzleEffect->SetActive(false);
  if (muzzleBulletEffect) muzzleBulletEffect->SetActive(false);
}
