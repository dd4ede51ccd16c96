#pragma once

#include "game/core/types/global_types.h"
#include "game/data/attributes/attribute_info.h"

namespace corvane {

/// The strength of the weapon in hand and the multipliers of the current battle, summed over all attribute sources.
class CacheDataClass {
 public:
  /// Power: the damage of one hit.
  static int GetWeiLi();
  /// The power of the weapon in use for another weapon type.
  static int GetWeiLi(GlobalTypes::WeaponType weaponType);
  /// The rate of the firing cycle.
  static float GetReloadSpeed();
  /// The scope's range.
  static float GetScopeFOVMax();
  static int GetMagazine();
  /// How long the magazine takes to fill.
  static float GetFillSpeed();
  static float GetAttributeByType(AttributeInfo::AttributeType type);

  // The multipliers are never below 1. Their sources add up: a x2 item and a x3 buff make x5.
  static float GetCurrencyMagnification();
  static float GetScoreMagnification();
  static float GetShotgunFireRangeMagnification();

  /// Forgets what the last battle's items and buff added.
  static void Reset_Environmental();

  /// The value of a property at an upgrade level.
  static float CalculationTalentValue(const WeaponPropertyDefine& row, int level);
};

}  // namespace corvane
