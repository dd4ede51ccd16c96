#pragma once

#include "engine/base/math.h"

/// Where a practice gun's model stands on the practice screens.
class WeaponExhibitionData {
 public:
  enum class ExhibitionModelType { MainPanelExhibition, MainPanelBuy };

  struct ModelData {
    engine::Vec3 postion{0};
    /// Euler degrees.
    engine::Vec3 rotation{0};
    engine::Vec3 scale{0};
  };

  /// Zero vectors, with a logged error, for a gun that has no placement there.
  static ModelData GetModelData(int weaponId, ExhibitionModelType type);
};
