#pragma once

#include <map>
#include <string>

#include "engine/scene/object_template.h"

struct ShootData;

/// The weapon of the practice mode, with its attachments and the effects of its shots.
class CsWeaponController : public engine::Component {
 public:
  /// Replaces whatever is fitted at that attachment point.
  void AttachToGun(const std::string& prefabName, const std::string& prefabAttach);
  /// Shows that one of the magazines at an attachment point.
  void DisplayGunMagzine(const std::string& prefabName, const std::string& prefabAttach);
  void LoadMuzzleEffect(int weaponId);
  void PlayMuzzleEffect();
  void Fire(const ShootData& data);
  void MuzzleEffectHide();

 private:
  ENGINE_COMPONENT(CsWeaponController, partsOfGunAttach, gunShellOuter, gunShellObj, muzzleEffectPos,
                   muzzleEffectPrefab, muzzleBulletEffectPrefab);

  using ObjectRef = engine::Ref<engine::SceneObject>;

  ObjectRef partsOfGunAttach;
  ObjectRef gunShellOuter;
  engine::Asset<engine::ObjectTemplate> gunShellObj;
  ObjectRef muzzleEffectPos;
  engine::Asset<engine::ObjectTemplate> muzzleEffectPrefab;
  engine::Asset<engine::ObjectTemplate> muzzleBulletEffectPrefab;
  ObjectRef muzzleEffect;
  ObjectRef muzzleBulletEffect;
  std::map<std::string, ObjectRef> mPartsOfGunDict;
};
