#include "engine/platform/wall_clock.h"
#include "engine/scene/scenes.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/lobby/shell/ui_book_mark_panel.h"
#include "game/lobby/stamina/physical_contrl.h"
#include "game/modes/ranking/ranking_level_enter.h"
#include "game/modes/ranking/ranking_manager.h"
#include "game/services/local_sdk/advert_card.h"
#include "proto/PlayerInfo.pb.h"
#include "tests/support/playthrough.h"
#include "tests/support/sdk_calls.h"
#include "tools/playtest/lobby.h"

namespace {

using namespace playtest;
using corvane::ContrastTest;
using corvane::Player;

class Race : public Playthrough {
 protected:
  void Open() {
    game.options.featuresOn.push_back(ContrastTest::OPEN_RANKING);
    game.options.featuresOff.push_back(ContrastTest::No_Stab);
    game.Boot();
    PassLevelsUpTo(UIBookMarkPanel::LEADERBOARD_OPEN_LEVEL, ShootPhase::Gold);
    OpenLobby(game);
    game.Tap("BtnLeaderboard");
    game.WaitToSee("TIME TRIAL");
  }

  static engine::Ref<RankingLevelEnter> EntryPanel() {
    const auto panels = engine::Scenes::FindAll<RankingLevelEnter>();
    return panels.empty() ? nullptr : panels.front();
  }
};

TEST_F(Race, ClosingTheEntryPanelDropsItsAdvert) {
  Open();
  Player::Instance().SetHp(0);
  PhysicalContrl::physicalVaule = 0;
  game.Tap("Level1/Play");
  game.WaitToSee("RACE LEVEL");
  const auto panel = EntryPanel();
  ASSERT_TRUE(panel);
  panel->OnClickAd();
  panel->OnClickClose();
  game.RunSeconds(RankingLevelEnter::kAdvertPatience + com::tessro::AdvertCard::kSeconds + 1);
  EXPECT_FALSE(EntryPanel());
  EXPECT_EQ(PhysicalContrl::physicalVaule, 0) << "a late answer fills nothing";
  EXPECT_FALSE(game.Sees("RACE LEVEL"));
}

TEST_F(Race, OnlyAWatchedAdvertIsLoggedAsOne) {
  const auto successes = [](SdkCalls& sdk) {
    return std::ranges::count_if(
        sdk.Take(), [](const std::string& call) { return call.find("EVT_REWARDEDAD_SUCCESS") != std::string::npos; });
  };
  Open();
  Player::Instance().SetHp(0);
  PhysicalContrl::physicalVaule = 0;
  game.Tap("Level1/Play");
  SdkCalls sdk;
  game.Tap("Box/Fill");
  game.SkipAdvert();
  game.RunSeconds(0.5f);
  EXPECT_EQ(successes(sdk), 0);
  EXPECT_EQ(PhysicalContrl::physicalVaule, 0);

  game.Tap("Box/Fill");
  game.WatchAdvert();
  EXPECT_EQ(successes(sdk), 1);
  EXPECT_EQ(PhysicalContrl::physicalVaule, 5);
  EXPECT_EQ(Player::Instance().Hp(), 5);
}

TEST_F(Race, ConfirmingWithoutAMarkedFlagKeepsTheCountry) {
  Open();
  const std::string name = Player::Instance().MRankData()->rankingsernum();
  ASSERT_TRUE(Player::Instance().MRankData()->country().empty());
  game.Tap("Player/Edit");
  game.Tap("Box/Confirm");
  EXPECT_EQ(Player::Instance().MRankData()->country(), "");
  EXPECT_EQ(Player::Instance().MRankData()->rankingsernum(), name.substr(3)) << "the name is kept without its prefix";
}

TEST_F(Race, ARoundFoundOverDropsTheDrawnLevel) {
  Open();
  game.Tap("Level1/Play");
  game.WaitToSee("RACE LEVEL");
  ASSERT_NE(RankingManager::Instance().curLv, 0);
  engine::WallClock::Advance(RankingManager::RANK_TIME);
  game.WaitToSee("ROUND OVER");
  EXPECT_FALSE(EntryPanel()) << "the entry panel closes first";
  EXPECT_EQ(RankingManager::Instance().curLv, 0);
  EXPECT_EQ(Player::Instance().RankActRound(), 2);
}

}  // namespace
