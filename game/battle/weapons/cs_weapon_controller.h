#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/asset/fields.h"
#include "engine/scene/object_template.h"

struct ShootData;

/// The practice gun's own parts and effects: upgrade parts on named mounts, one of its magazines, and a flash, a
/// muzzle bullet and a spent case for every shot.
class CsWeaponController : public engine::Component {
 public:
  static constexpr std::string_view kPartsPath = "Prefabs/PartsOfGun/{0}";

  struct FittedPart {
    ENGINE_RECORD(prefabName, attach)
    std::string prefabName, attach;
  };

  /// Fits the part "Prefabs/PartsOfGun/<prefabName>" on the mount of that name, in place of what was there.
  void AttachToGun(const std::string& prefabName, const std::string& prefabAttach);
  /// Shows the magazine of that name among those that the mount holds.
  void DisplayGunMagzine(const std::string& prefabName, const std::string& prefabAttach);
  void LoadMuzzleEffect(int weaponId);
  void PlayMuzzleEffect();
  void Fire(const ShootData& data);
  void MuzzleEffectHide();
  engine::Ref<engine::SceneObject> PartAt(const std::string& attach) const;

 private:
  ENGINE_COMPONENT(CsWeaponController, partsOfGunAttach, gunShellOuter, gunShellObj, muzzleEffectPos,
                   muzzleEffectPrefab, muzzleBulletEffectPrefab, parts, magazine);

  void OnCreate() override;
  void OnFirstFrame() override;

  engine::Ref<engine::SceneObject> partsOfGunAttach;
  engine::Ref<engine::SceneObject> gunShellOuter;
  engine::Asset<engine::ObjectTemplate> gunShellObj;
  engine::Ref<engine::SceneObject> muzzleEffectPos;
  engine::Asset<engine::ObjectTemplate> muzzleEffectPrefab;
  engine::Ref<engine::SceneObject> muzzleEffect;
  engine::Asset<engine::ObjectTemplate> muzzleBulletEffectPrefab;
  engine::Ref<engine::SceneObject> muzzleBulletEffect;
  std::map<std::string, engine::Ref<engine::SceneObject>> mPartsOfGunDict;
  /// What the gun is fitted with when it is made.
  std::vector<FittedPart> parts;
  FittedPart magazine;
};
