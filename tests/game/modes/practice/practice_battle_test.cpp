/*
 * Checks how a practice stage number is mapped to its table row.
 */
#include "game/modes/practice/practice_battle.h"

#include <gtest/gtest.h>

#include "tests/support/playthrough.h"

namespace {

class PracticeStages : public Playthrough {
 protected:
  PracticeStages() { game.Boot(); }
};

TEST_F(PracticeStages, ComeRoundAgainAfterTheLast) {
  // Four rows repeat: stage 10 gives (10 - 1) % 4 + 1 = 2, so row 40002. Zero and negative stages
  // use the first row.
  const std::pair<int, int> cases[] = {{1, 40001}, {4, 40004}, {5, 40001}, {10, 40002}, {0, 40001}, {-2, 40001}};
  for (const auto& [stage, row] : cases) EXPECT_EQ(PracticeBattle::StageRow(stage), row) << stage;
}

}  // namespace
