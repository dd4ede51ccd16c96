#pragma once

/// What a reward is, and so what its `Id` names.
enum class RewardItemType {
  None = 0,
  /// `Id` is 1000 plus the reward's place, so that every dollars reward has its own.
  Dollars = 1,
  /// `Id` is a weapon's.
  WeaponFagments = 2,
  /// `Id` is a mate's piece of equipment.
  MateFragments = 3,
  /// `Id` is a level item's.
  LevelItem = 4,
};

/// One reward of a box or of the slot machine.
struct RewardItemData {
  void Init(RewardItemType type, int count, int id) {
    Type = type;
    Count = count;
    Id = id;
  }

  int Count = 0;
  int Id = 0;
  RewardItemType Type = RewardItemType::None;
};
