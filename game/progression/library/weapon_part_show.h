#pragma once

#include <map>

#include "engine/asset/fields.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

/// Shows on a library model the parts that its weapon has earned, and the next one as a hologram.
class WeaponPartShow : public engine::Component {
 public:
  void Show(int weaponId);
  /// Hides every part.
  void InitPart();

 private:
  ENGINE_COMPONENT(WeaponPartShow, parts, hologramMat, oldScope, m_weaponShowPosition);

  struct WeaponPartEntity {
    ENGINE_RECORD(partType, weaponPart)
    int partType = 0;
    engine::Ref<engine::SceneObject> weaponPart;
  };
  struct WeaponShowPosition {
    ENGINE_RECORD(isNeedSet, newPosition, newRotation)
    bool isNeedSet = false;
    engine::Vec3 newPosition, newRotation;
  };

  void OnFirstFrame() override;

  std::vector<WeaponPartEntity> parts;
  engine::Asset<engine::Material> hologramMat;
  /// The plain scope, which gives way to the hologram of a better one.
  engine::Ref<engine::SceneObject> oldScope;
  WeaponShowPosition m_weaponShowPosition;
  /// The parts' own materials, by part type.
  std::map<int, engine::Asset<engine::Material>> oldMatDict;
};
