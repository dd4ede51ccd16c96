#include "game/modes/practice/practice_battle.h"

#include <gtest/gtest.h>

#include "tests/support/playthrough.h"

namespace {

class PracticeStages : public Playthrough {
 protected:
  PracticeStages() { game.Boot(); }
};

TEST_F(PracticeStages, ComeRoundAgainAfterTheLast) {
  const std::pair<int, int> cases[] = {{1, 23001}, {3, 23003}, {4, 23001}, {8, 23002}, {0, 23001}, {-2, 23001}};
  for (const auto& [stage, row] : cases) EXPECT_EQ(PracticeBattle::StageRow(stage), row) << stage;
}

}  // namespace
