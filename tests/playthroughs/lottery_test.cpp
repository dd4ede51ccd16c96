/*
 * Takes the lobby's free ten-card draw twice, once skipping the advert and once watching it. After
 * each try it compares the logged advert successes and the fragments the player holds.
 */
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "tests/support/playthrough.h"
#include "tests/support/sdk_calls.h"
#include "tools/playtest/lobby.h"

namespace {

using namespace playtest;
using corvane::Player;

class Lottery : public Playthrough {
 protected:
  void Open() {
    game.options.featuresOn.push_back(corvane::ContrastTest::LOTTERY_10);
    game.Boot();
    PassLevelsUpTo(4, ShootPhase::Gold);
    OpenLobby(game);
    game.Tap("BOTTOM/Lottery");
  }

  // Adds both kinds of fragment count over the reward table, so the test need not know which
  // rewards the draw picked.
  static int Fragments() {
    int total = 0;
    for (const auto& row : Tables().RewardDatas) {
      total +=
          Player::Instance().GetFragmentCounts(row.RewardID) + Player::Instance().GetEquipmentFragments(row.RewardID);
    }
    return total;
  }

  static long Successes(SdkCalls& sdk) {
    return std::ranges::count_if(
        sdk.Take(), [](const std::string& call) { return call.find("EVT_REWARDEDAD_SUCCESS") != std::string::npos; });
  }
};

TEST_F(Lottery, OnlyAWatchedFreeDrawIsLoggedAndPaid) {
  Open();
  SdkCalls sdk;
  game.Tap("10 FREE CARDS");
  game.SkipAdvert();
  game.RunSeconds(1);
  EXPECT_EQ(Successes(sdk), 0);
  EXPECT_EQ(Fragments(), 0);
  // The time of the last draw is still 0, so the skipped advert has not used the draw up and the
  // same button can be tapped again.
  EXPECT_EQ(Player::Instance().GetLastLottery10Time(), 0);

  game.Tap("10 FREE CARDS");
  game.WatchAdvert();
  game.RunSeconds(3);
  EXPECT_EQ(Successes(sdk), 1);
  EXPECT_GE(Fragments(), 10);
}

}  // namespace
