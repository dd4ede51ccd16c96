#pragma once

#include <string_view>
#include <vector>

#include "game/core/types/global_types.h"

/// One reward of a level: a weapon, or an amount of a currency.
struct RewardedItem {
  /// Reads "type:subType:num|...".
  static std::vector<RewardedItem> GetRewardedItem(std::string_view str);
  /// Reads one entry; one that does not have three parts changes nothing.
  void CreateReward(std::string_view str);

  GlobalTypes::RewardedItemType type = GlobalTypes::RewardedItemType::WeaponItem;
  /// The weapon's id, or the `CurrencyType`.
  int subType = 0;
  int num = 0;
};
