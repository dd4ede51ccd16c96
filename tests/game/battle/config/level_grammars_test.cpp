/*
 * Pins down how the separators in level texts are read when entries are empty, repeated or cut
 * short.
 */
#include <gtest/gtest.h>

#include "game/battle/config/rewarded_item.h"
#include "game/battle/config/round_target.h"
#include "game/core/types/currency.h"

TEST(LevelGrammars, RewardsSkipEmptyEntriesAndKeepMalformedOnesAsZero) {
  // The entry "1:1" has too few parts, so it keeps its place but even its type falls back to zero,
  // which reads as WeaponItem.
  const auto items = RewardedItem::GetRewardedItem("0:12:1||1:2: 20|1:1|");
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].subType, 12);
  EXPECT_EQ(items[1].type, GlobalTypes::RewardedItemType::CurrencyItem);
  EXPECT_EQ(items[1].num, 20);
  EXPECT_EQ(items[2].type, GlobalTypes::RewardedItemType::WeaponItem);
  EXPECT_EQ(items[2].subType, 0);
  EXPECT_TRUE(RewardedItem::GetRewardedItem("").empty());
}

TEST(LevelGrammars, TheFirstPriceOfATargetWins) {
  // 101 keeps 50 rather than 9, and 102 has no amount and is dropped, which leaves two prices.
  const auto prices = Currency::GetCurrencyDict("101:1:50|101:2:9|102:1||103:2:4");
  ASSERT_EQ(prices.size(), 2u);
  EXPECT_EQ(prices.at(101).value, 50);
  EXPECT_EQ(prices.at(103).type, GlobalTypes::CurrencyType::Diamond);
}

TEST(LevelGrammars, EmptyWavesCountExceptAtTheEnd) {
  // The empty wave between the bars takes number 1, so target 5 lands in wave 2.
  EXPECT_EQ(RoundTarget::GetRoundTargetDict("3&4||5"), (engine::OrderedMap<int, int>{{3, 0}, {4, 0}, {5, 2}}));
  EXPECT_EQ(RoundTarget::LastRound("|7|"), 1);
  EXPECT_EQ(RoundTarget::LastRound(""), 0);
}
