/*
 * Draws many times at level 1 and collects the distinct prizes, to show how the pool depends on
 * the draw number and on the weapons already owned.
 */
#include "game/rewards/draw/prepared_draw.h"

#include <gmock/gmock.h>

#include "game/data/save/player.h"
#include "game/rewards/draw/reward_random_info.h"
#include "tests/support/playthrough.h"

namespace {

using testing::UnorderedElementsAre;

class PreLevelDraw : public Playthrough {
 protected:
  void SetUp() override { game.Boot(); }

  /// Everything that many draws at a rifle level can win.
  static std::set<int> Prizes(int drawNumber) {
    RewardRandomInfo::SetRandomCount(drawNumber);
    std::set<int> prizes;
    // With six prizes at even odds, 400 draws would practically never miss one, so the set can be
    // compared exactly.
    for (int i = 0; i < 400; ++i) {
      const PreparedDraw draw = PreparedDraw::ForLevel(1);
      EXPECT_EQ(draw.reel[3], draw.rewardItemId);
      // The reel shows the prize at index 3, and its neighbour at index 2 must differ from it.
      EXPECT_NE(draw.reel[2], draw.rewardItemId);
      prizes.insert(draw.rewardItemId);
    }
    return prizes;
  }
};

TEST_F(PreLevelDraw, StartsWithATopWeaponAndNeverLendsAnOwnedOne) {
  EXPECT_THAT(Prizes(1), UnorderedElementsAre(16, 17));
  EXPECT_THAT(Prizes(9), UnorderedElementsAre(16, 17, 22, 33, 100, 200));
  for (const int weapon : {16, 17}) corvane::Player::Instance().SetWeaponOwn(weapon);
  EXPECT_THAT(Prizes(1), UnorderedElementsAre(22, 33));
  for (const int weapon : {22, 33}) corvane::Player::Instance().SetWeaponOwn(weapon);
  EXPECT_THAT(Prizes(1), UnorderedElementsAre(100, 200));
}

}  // namespace
