#pragma once

#include <string_view>

#include "game/core/singleton.h"
#include "game/data/tables/constants.h"

/// A built-in item. One that is all zero stands for none.
struct LevelItemsDefine {
  Constants::LevelItemType Type() const { return Constants::LevelItemType{itemType}; }

  int ID = 0;
  /// Both are language ids.
  int itemName = 0;
  int itemDesc = 0;
  std::string_view itemIcon;
  int itemType = 0;
  int itemParam1 = 0;
  float itemParam2 = 0;
};
using ChallengeItemsDefine = LevelItemsDefine;
using AnimalItemsDefine = LevelItemsDefine;

/// The built-in item tables, which give icons and names.
class LevelItemManager : public Singleton<LevelItemManager> {
 public:
  LevelItemsDefine GetLevelItemsByID(int id) const;
  ChallengeItemsDefine GetChallengeItemsByID(int id) const;
  AnimalItemsDefine GetAnimalHeadItemsByID(int id) const;
};

constexpr bool IsTemporaryWeapon(Constants::LevelItemType type) {
  return type == Constants::LevelItemType::Grenade || type == Constants::LevelItemType::Pistol;
}
