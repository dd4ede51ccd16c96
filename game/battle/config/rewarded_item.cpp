/*
 * Appends a default reward for each entry that is not empty and lets CreateReward fill it, so
 * "1:2:3||4:5" gives {1, 2, 3} and one reward left at its defaults.
 */
#include "game/battle/config/rewarded_item.h"

#include "engine/base/format.h"
#include "game/battle/config/packed_numbers.h"

std::vector<RewardedItem> RewardedItem::GetRewardedItem(std::string_view str) {
  std::vector<RewardedItem> items;
  for (const std::string& entry : engine::Split(str, '|')) {
    if (!entry.empty()) items.emplace_back().CreateReward(entry);
  }
  return items;
}

void RewardedItem::CreateReward(std::string_view str) {
  const std::vector<int> parts = PackedNumbers(str, ':').front();
  if (parts.size() == 3) *this = {GlobalTypes::RewardedItemType{parts[0]}, parts[1], parts[2]};
}
