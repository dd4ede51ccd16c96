/*
 * Plays the time trial through its panels: entering a level, filling stamina by advert, editing
 * the player, seeing a round end, following the road and buying a reset. Open brings each test to
 * the trial's tab, with a callback for state that must be in place before the tab is tapped. From
 * there the tests change the save or the clock directly and check that the panels, the save and
 * RankingManager's drawn level agree. That drawn level, curLv, is 0 when none is drawn.
 */
#include "engine/message/bus.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/scenes.h"
#include "engine/widget/image.h"
#include "game/core/utils/corvane_utils.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/lobby/shell/ui_book_mark_panel.h"
#include "game/lobby/stamina/physical_contrl.h"
#include "game/modes/ranking/ranking_level_enter.h"
#include "game/modes/ranking/ranking_manager.h"
#include "game/modes/ranking/ranking_panel.h"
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
  // The callback runs when the lobby is up but the tab has not been tapped, so the panel first
  // meets the trial in the state it leaves behind. By default it changes nothing.
  void Open(const std::function<void()>& beforeTheTab = [] {}) {
    game.options.featuresOn.push_back(ContrastTest::OPEN_RANKING);
    game.options.featuresOff.push_back(ContrastTest::No_Stab);
    game.Boot();
    PassLevelsUpTo(UIBookMarkPanel::LEADERBOARD_OPEN_LEVEL, ShootPhase::Gold);
    OpenLobby(game);
    beforeTheTab();
    game.Tap("BtnLeaderboard");
    game.WaitToSee("TIME TRIAL");
  }

  // Gives null when no entry panel is in the scene, so the tests can use it both to fetch the
  // panel and to check that it has closed.
  static engine::Ref<RankingLevelEnter> EntryPanel() {
    const auto panels = engine::Scenes::FindAll<RankingLevelEnter>();
    return panels.empty() ? nullptr : panels.front();
  }
};

TEST_F(Race, ClosingTheEntryPanelDropsItsAdvert) {
  Open();
  Player::Instance().SetHp(0);
  // Stamina is held twice, in the save and in this static count, so both are emptied.
  PhysicalContrl::physicalVaule = 0;
  game.Tap("Level1/Play");
  game.WaitToSee("RACE LEVEL");
  const auto panel = EntryPanel();
  ASSERT_TRUE(panel);
  // Calls the two handlers back to back, with no frame between them, so the close is sure to come
  // while the advert is still wanted.
  panel->OnClickAd();
  panel->OnClickClose();
  // Outlasts the panel's patience and the advert card's whole length by a second, so an answer
  // that was still to come would have come by now.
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
  // Skipping brings neither a logged success nor stamina, and it leaves the button usable for the
  // second try.
  EXPECT_EQ(successes(sdk), 0);
  EXPECT_EQ(PhysicalContrl::physicalVaule, 0);

  game.Tap("Box/Fill");
  game.WatchAdvert();
  EXPECT_EQ(successes(sdk), 1);
  // The watched advert raises the count from 0 to 5, and the save must follow it.
  EXPECT_EQ(PhysicalContrl::physicalVaule, 5);
  EXPECT_EQ(Player::Instance().Hp(), 5);
}

TEST_F(Race, ConfirmingWithoutAMarkedFlagKeepsTheCountry) {
  Open();
  // Copied into a string before the confirmation changes the record, so that old and new can be
  // compared.
  const std::string name = Player::Instance().MRankData()->rankingsernum();
  ASSERT_TRUE(Player::Instance().MRankData()->country().empty());
  game.Tap("Player/Edit");
  game.Tap("Box/Confirm");
  EXPECT_EQ(Player::Instance().MRankData()->country(), "");
  // Confirming drops the first three characters of the old name, though nothing was typed.
  EXPECT_EQ(Player::Instance().MRankData()->rankingsernum(), name.substr(3)) << "the name is kept without its prefix";
}

TEST_F(Race, ARoundFoundOverDropsTheDrawnLevel) {
  Open();
  game.Tap("Level1/Play");
  game.WaitToSee("RACE LEVEL");
  ASSERT_NE(RankingManager::Instance().curLv, 0);
  // Moves the clock on by a whole round while the entry panel is open, so the end of the round is
  // found there and not on entering the tab.
  engine::WallClock::Advance(RankingManager::RANK_TIME);
  game.WaitToSee("ROUND OVER");
  EXPECT_FALSE(EntryPanel()) << "the entry panel closes first";
  EXPECT_EQ(RankingManager::Instance().curLv, 0);
  EXPECT_EQ(Player::Instance().RankActRound(), 2);
}

TEST_F(Race, ARaceThatNeverBeganStartsARoundWithNoPrize) {
  int dollars = 0;
  Open([&] {
    // A refresh time of 0 marks a race that never began. It is set in the callback, since the
    // panel would otherwise open on a race already running.
    Player::Instance().SetRankActRefreshTime(0);
    // Read after the lobby has opened, so that the comparison at the end covers just what the
    // trial does.
    dollars = Player::Instance().Dollars();
  });
  game.WaitToSee("ROUND OVER");
  EXPECT_TRUE(game.Sees("No prize this time"));
  EXPECT_EQ(Player::Instance().RankActRound(), 2);
  EXPECT_EQ(Player::Instance().RankDatas().size(), 60u) << "the new round has its rivals";
  EXPECT_GT(Player::Instance().RankActRefreshTime(), 0);
  EXPECT_EQ(Player::Instance().Dollars(), dollars);
}

TEST_F(Race, TheRoadMarksEveryFifthLevel) {
  Open();
  const auto road = engine::Scenes::FindFirst<RankMapCtrl>();
  ASSERT_TRUE(road);
  const auto fill = road->Object().Find("Track/Fill")->Get<engine::Image>();
  const auto marker = road->Object().Find("Marker");
  // The stop is the number of wins divided by 5, rounded down: 14 wins give stop 2 and 19 give
  // stop 3. The fill does not grow evenly, as stops 1 to 4 stand at 0.2, 0.5, 0.8 and 1. At 20
  // wins the medal takes the flag's place.
  const struct {
    int won, stop;
    float fill;
    bool medal;
  } cases[] = {
      {0, 0, 0, false},     {4, 0, 0, false},     {5, 1, 0.2f, false}, {9, 1, 0.2f, false},
      {14, 2, 0.5f, false}, {19, 3, 0.8f, false}, {20, 4, 1, true},
  };
  for (const auto& c : cases) {
    Player::Instance().SetRankingLv(c.won);
    // Writing the number of wins to the save does not redraw the road by itself here; the message
    // asks for it.
    engine::Bus::Broadcast(RankMapCtrl::kRefreshMessage);
    const auto stop = road->Object().Find("Points")->ChildAt(c.stop);
    EXPECT_FLOAT_EQ(fill->fillAmount, c.fill) << c.won;
    EXPECT_LT(glm::distance(marker->Position(), stop->Position()), 0.001f) << c.won;
    EXPECT_EQ(road->Object().Find("Marker/Medal")->IsActive(), c.medal) << c.won;
    EXPECT_EQ(road->Object().Find("Marker/Flag")->IsActive(), !c.medal) << c.won;
  }
}

TEST_F(Race, AResetTakesExactlyItsPriceAndDropsTheDrawnLevel) {
  Open();
  game.Tap("Level1/Play");
  game.Tap("Box/Close");
  game.WaitUntil("the entry has closed", [] { return !EntryPanel(); });
  // Closing the entry panel keeps the level that was drawn, so the reset further down has one to
  // drop.
  ASSERT_NE(RankingManager::Instance().curLv, 0);
  Player& player = Player::Instance();
  // Puts the save into the middle of a run with three wins, without playing them.
  player.SetCurRankStartOrEnd(true);
  player.SetStartRankTime(corvane::Utils::timestamp());
  player.SetRankingLv(3);
  // One short of the price: the reset must be refused, nothing may be taken and the run must go
  // on.
  player.SetDollars(RankingManager::RankingResetCost - 1, "test");
  game.Tap("Player/Board");
  game.Tap("Reset");
  // The wait looks for the game's own wording, so the text, double space included, has to stay in
  // step with it.
  game.WaitToSee("There is  not enough golds");
  EXPECT_EQ(player.Dollars(), RankingManager::RankingResetCost - 1);
  EXPECT_TRUE(player.IsStartCurRank());

  // Exactly the price, so a balance of 0 afterwards shows that the reset took that much.
  player.SetDollars(RankingManager::RankingResetCost, "test");
  game.Tap("Reset");
  game.Tap("Box/Buy");
  EXPECT_EQ(player.Dollars(), 0);
  EXPECT_FALSE(player.IsStartCurRank());
  EXPECT_EQ(player.RankingLv(), 0);
  EXPECT_EQ(RankingManager::Instance().curLv, 0);
  EXPECT_FALSE(game.CanTap("Reset")) << "a run that has not started cannot be reset";
}

}  // namespace
