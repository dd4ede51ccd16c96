/*
 * Checks that a level's reward strings of the form id:type:count are parsed in order.
 */
#include "game/modes/dungeon/dungon_level_awards.h"

#include <gtest/gtest.h>

#include "game/data/tables/level_rows.h"

namespace {

TEST(DungeonLevelAwards, ReadsIdTypeAndCountAndSkipsEntriesOfAnotherShape) {
  corvane::LevelDefine level;
  // Only entries with exactly three parts count: the empty one, the one with two parts and the one
  // with four are dropped without leaving a gap.
  level.dungonBattleRewards = {"0:0:300", "", "7:2", "101:1:3:9", "31:2:4", "0:3:1"};
  const std::vector<DungonLevelAward> awards = dungon::LevelAwards(level);
  const struct {
    int id, type, count;
  } expected[] = {{0, 0, 300}, {31, 2, 4}, {0, 3, 1}};
  ASSERT_EQ(awards.size(), std::size(expected));
  for (size_t i = 0; i < awards.size(); ++i) {
    EXPECT_EQ(awards[i].awardID, expected[i].id) << i;
    EXPECT_EQ(awards[i].awardType, expected[i].type) << i;
    EXPECT_EQ(awards[i].awardCount, expected[i].count) << i;
  }
}

}  // namespace
