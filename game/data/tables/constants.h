#pragma once

namespace Constants {

/// The values of the `LevelItem` table's `itemType`.
enum class LevelItemType {
  None,
  GunClip,
  ScoreBag,
  DoubleGold,
  SlowDown,
  TargetDoubleScore,
  ShotgunFireRange,
  Grenade,
  Pistol,
  Battery
};

/// What a level item puts into the player's hand for one battle.
enum class TemporaryWeaponType { None, Grenade, Pistol };

}  // namespace Constants
