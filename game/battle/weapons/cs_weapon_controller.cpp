/*
 * Fits parts to a gun and plays its effects when it fires. The first frame mounts the configured
 * parts and picks the magazine; later calls can swap either. A map from mount name to fitted part
 * lets AttachToGun replace what is there. Fire works with the effects that LoadMuzzleEffect has
 * fetched, and until then it shows neither flash nor muzzle bullet.
 */
#include "game/battle/weapons/cs_weapon_controller.h"

#include "engine/asset/resources.h"
#include "engine/base/format.h"
#include "engine/render/effects/particles.h"
#include "engine/scene/registration.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/battle/records/shoot_data.h"
#include "game/battle/weapons/gun_shell_controller.h"
#include "game/battle/weapons/muzzle_effects.h"
#include "game/core/utils/orrin_utils.h"

ENGINE_REGISTER(CsWeaponController);

void CsWeaponController::OnCreate() { mPartsOfGunDict.clear(); }

void CsWeaponController::OnFirstFrame() {
  for (const FittedPart& part : parts) AttachToGun(part.prefabName, part.attach);
  DisplayGunMagzine(magazine.prefabName, magazine.attach);
}

void CsWeaponController::AttachToGun(const std::string& prefabName, const std::string& prefabAttach) {
  if (prefabName.empty() || prefabAttach.empty()) return;
  // The old part is removed before the new one is looked up, so a prefab or mount that cannot be
  // found leaves the place empty.
  if (const auto fitted = mPartsOfGunDict.find(prefabAttach); fitted != mPartsOfGunDict.end()) {
    if (fitted->second) fitted->second->Destroy();
    mPartsOfGunDict.erase(fitted);
  }
  const auto original = engine::Resources::Load<engine::ObjectTemplate>(engine::Format(kPartsPath, prefabName));
  if (!original) return;
  const auto mount = OrrinUtils::FindChild(partsOfGunAttach, prefabAttach);
  if (!mount) return;
  const auto part = original->Instantiate(mount);
  part->ResetLocalPose();
  mPartsOfGunDict[prefabAttach] = part;
}

// Gives null for a mount on which AttachToGun has fitted nothing.
engine::Ref<engine::SceneObject> CsWeaponController::PartAt(const std::string& attach) const {
  const auto fitted = mPartsOfGunDict.find(attach);
  return fitted == mPartsOfGunDict.end() ? nullptr : fitted->second;
}

void CsWeaponController::DisplayGunMagzine(const std::string& prefabName, const std::string& prefabAttach) {
  if (prefabName.empty() || prefabAttach.empty()) return;
  const auto mount = OrrinUtils::FindChild(partsOfGunAttach, prefabAttach);
  if (!mount) return;
  // The magazines are already children of the mount and are only toggled. A name that matches none
  // of them hides them all.
  for (const auto& magazine : mount->Children()) magazine->SetActive(magazine->Name() == prefabName);
}

// The dictionaries belong to StaticObjectManager, not to this gun, so the effects are looked up by
// weapon id outside its own state.
void CsWeaponController::LoadMuzzleEffect(int weaponId) {
  muzzleEffect = SharedMuzzleEffect(StaticObjectManager::muzzleEffectDic, weaponId, muzzleEffectPrefab);
  muzzleBulletEffect =
      SharedMuzzleEffect(StaticObjectManager::muzzleBulletEffectDic, weaponId, muzzleBulletEffectPrefab);
}

void CsWeaponController::PlayMuzzleEffect() {
  if (muzzleEffect) engine::Particles::PlayAll(*muzzleEffect);
}

void CsWeaponController::Fire(const ShootData& data) {
  // A gun without a muzzle point uses its own position.
  const engine::Vec3 muzzle = muzzleEffectPos ? muzzleEffectPos->Position() : Object().Position();
  if (muzzleEffect) {
    // Placed and turned before it is activated, so that the flash does not appear where the last
    // shot left it.
    muzzleEffect->SetPosition(muzzle);
    muzzleEffect->LookAt(data.fireDirectDestPos);
    muzzleEffect->SetActive(true);
    PlayMuzzleEffect();
  }
  if (muzzleBulletEffect) {
    muzzleBulletEffect->SetPosition(muzzle);
    muzzleBulletEffect->SetActive(true);
  }
  if (gunShellOuter && gunShellObj) GunShellController::SpawnFromWeapon(*gunShellOuter, *gunShellObj);
}

void CsWeaponController::MuzzleEffectHide() {
  if (muzzleEffect) muzzleEffect->SetActive(false);
  if (muzzleBulletEffect) muzzleBulletEffect->SetActive(false);
}
