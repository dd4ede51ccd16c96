#pragma once

#include "engine/scene/component.h"
#include "game/core/global_types.h"

/// The button that switches weapons in a battle.
class WeaponSystermEnter : public engine::Component {
 public:
  /// The ids of the weapons on offer.
  static inline std::vector<int> owendWeaponList;

  /// The type that the level is played with.
  static inline GlobalTypes::WeaponType weapon_Type = GlobalTypes::WeaponType::Riflt;
};
