#pragma once

#include "game/core/types/global_types.h"

enum class EquipType { Arm, Bow, Arrow, Crosshair };

/// How far away the target of a shot is, which decides how the camera follows it.
enum class TrackDis_Status { None, Short_1, Short_2, Short_3 };

/// One bit for each thing that must be ready before the player may aim.
enum class Shoot_Res_Status {
  None = 0,
  Arm_Loaded = 1,
  Bow_Loaded = 2,
  Crosshair_Loaded = 4,
  Arrow_Loaded = 8,
  AttendAnim = 16,
  All_Done = 31
};

struct Shoot_ResCls {
  /// Whether every bit of `totest` is set.
  static constexpr bool check(Shoot_Res_Status flags, Shoot_Res_Status totest) { return set(flags, totest) == flags; }
  [[nodiscard]] static constexpr Shoot_Res_Status set(Shoot_Res_Status flags, Shoot_Res_Status totest) {
    return Shoot_Res_Status{static_cast<int>(flags) | static_cast<int>(totest)};
  }
  [[nodiscard]] static constexpr Shoot_Res_Status clear(Shoot_Res_Status flags, Shoot_Res_Status bits) {
    return Shoot_Res_Status{static_cast<int>(flags) & ~static_cast<int>(bits)};
  }
};

constexpr bool IsShotgun(GlobalTypes::WeaponType type) {
  return type == GlobalTypes::WeaponType::Shotgun || type == GlobalTypes::WeaponType::Shotgun_Range;
}
constexpr bool IsRifle(GlobalTypes::WeaponType type) {
  return type == GlobalTypes::WeaponType::Riflt || type == GlobalTypes::WeaponType::Riflt_Range;
}
