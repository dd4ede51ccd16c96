/*
 * Checks what a finished battle pays and what its panels show. The fixture boots the game and
 * creates a match for level 1, after which the tests either call the settlement functions directly
 * or spawn a panel from its template and drive its methods. Payments are read back from the
 * player's save, the path and its fill from the panel's child widgets, and watched adverts from
 * the recorded SDK calls. Time passes only where a test runs it, so animated or delayed results
 * are checked after RunSeconds.
 */
#include <gmock/gmock.h>

#include "engine/platform/preferences.h"
#include "engine/scene/object_template.h"
#include "engine/widget/image.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/save/player.h"
#include "game/data/state/ui_manager.h"
#include "game/hud/settlement/battle_result_panel.h"
#include "game/hud/settlement/countdown_settlement.h"
#include "game/hud/settlement/settlement_steps.h"
#include "game/hud/settlement/win_or_lose_panel.h"
#include "game/rewards/draw/reward_random_info.h"
#include "tests/support/playthrough.h"
#include "tests/support/sdk_calls.h"

namespace {

using Qel::Data::ShootPhase;

// The expected frames fit blocks that start at levels 11, 21 and 41: 13 gives (13 - 11) * 7 = 14,
// 20 gives 9 * 7 = 63 and 40 gives (40 - 21) * 7 = 133. The first level of a block starts at frame
// 0.
TEST(WinOrLose, StepsTheTrackSevenFramesForEachLevelOfItsBlock) {
  const struct {
    int level, first;
  } cases[] = {{1, 0}, {13, 14}, {20, 63}, {21, 0}, {40, 133}, {41, 0}};
  for (const auto& c : cases) EXPECT_EQ(WinOrLosePanel::CuttingStart(c.level), c.first) << c.level;
}

class Settlements : public Playthrough {
 protected:
  void SetUp() override {
    game.Boot();
    Qel::Data::PlayerProxy::Instance().CreateMatch(1);
  }
};

// The stars add up, so Silver pays 100 + 150 = 250 and Gold 100 + 150 + 200 = 450. In the Crown
// phase the same 450 is paid only when the last argument is true, and nothing otherwise.
TEST_F(Settlements, PayTheStarsOfThePhaseAndOnlyTheCrownsPanelPaysACrown) {
  // Level 1's stars are worth 100, 150 and 200.
  const struct {
    ShootPhase phase;
    int win, crown;
  } cases[] = {{ShootPhase::Fail, 0, 0},
               {ShootPhase::Copper, 100, 100},
               {ShootPhase::Silver, 250, 250},
               {ShootPhase::Gold, 450, 450},
               {ShootPhase::Crown, 0, 450}};
  for (const auto& c : cases) {
    EXPECT_EQ(settlement::StarCoins(1, c.phase, false), c.win) << static_cast<int>(c.phase);
    EXPECT_EQ(settlement::StarCoins(1, c.phase, true), c.crown) << static_cast<int>(c.phase);
  }
}

TEST_F(Settlements, UseUpTheDrawsGoldBuffOnce) {
  const struct {
    int drawn, multiple;
  } cases[] = {{0, 1}, {RewardRandomInfo::kDoubleGold, 2}, {RewardRandomInfo::kTripleGold, 3}, {150, 3}, {16, 1}};
  for (const auto& c : cases) {
    RewardRandomInfo::SetRewardID(1, c.drawn);
    EXPECT_EQ(settlement::TakeGoldBuff(1), c.multiple) << c.drawn;
    // Taking the buff also uses it up, so a second settlement of the same level falls back to a
    // multiple of 1.
    EXPECT_EQ(settlement::TakeGoldBuff(1), 1) << c.drawn;
  }
}

TEST_F(Settlements, ABonusInsideTheLobbyPaysItsDiamondsToo) {
  corvane::Player& player = corvane::Player::Instance();
  player.SetDollars(10, "test");
  player.SetDiamonds(2);
  const auto panel = engine::Spawn("Unpack/BattleResultPanel");
  const auto bonus = panel->Child("Settle")->Get<CountdownSettlement>();
  bonus->isWinPanel = true;
  bonus->OnSettleReward_Currency(300, 7, nullptr);
  bonus->ReceiveCurrency();
  // The second call must add nothing: the save ends at 10 + 300 dollars and 2 + 7 diamonds, not at
  // twice the bonus.
  bonus->ReceiveCurrency();
  EXPECT_EQ(player.Dollars(), 310);
  EXPECT_EQ(player.Diamonds(), 9);
}

// Slots run from 1 to 10 and start over after each ten levels: 24 lands on slot 4, 40 still on
// slot 10, and 41 on slot 1 again.
TEST_F(Settlements, TheLobbyResultCountsTheTenLevelsOfTheHighestCleared) {
  const struct {
    int maxLevel, slot;
  } cases[] = {{1, 1}, {24, 4}, {40, 10}, {41, 1}};
  for (const auto& c : cases) {
    Qel::Data::PlayerProxy::Instance().SetMaxlevel(c.maxLevel);
    const auto panel = engine::Spawn(BattleResultPanel::kPath);
    EXPECT_EQ(panel->Get<BattleResultPanel>()->IndexLevel(), c.slot) << c.maxLevel;
    panel->DestroyNow();
  }
}

// A key slot reached before keys are handed out leads straight to the buttons and leaves the reward unshown.
TEST_F(Settlements, TheLobbyResultWalksToANewlyReachedKeySlot) {
  constexpr std::string_view kShownUpTo = "REWARD_MAX_LEVEL";
  Qel::Data::PlayerProxy& proxy = Qel::Data::PlayerProxy::Instance();
  proxy.SetMaxlevel(24);
  proxy.CreateMatch(24);
  // With 24 cleared and 23 shown, exactly one slot is new, the fourth.
  engine::Preferences::SetInt(kShownUpTo, 23);
  const auto panel = engine::Spawn(BattleResultPanel::kPath);
  Qel::Data::PlayerShootParam won;
  won.winLose = Qel::Data::WinOrLose::Win;
  panel->Get<BattleResultPanel>()->ShowWinOrLose(won, nullptr);
  const auto path = panel->Child("Win/Card/Path");
  const auto filled = [&](int segment) {
    return path->Child("Lines")->ChildAt(segment)->Get<engine::Image>()->fillAmount;
  };
  // Segments count from 0, so the walk still has to fill segment 3, while segment 2 belongs to
  // slots shown before.
  EXPECT_EQ(filled(2), 1);
  EXPECT_EQ(filled(3), 0);
  game.RunSeconds(3);
  // Dots are addressed from child 1, unlike the segments, which start at child 0.
  for (int dot = 1; dot <= BattleResultPanel::kSlots; ++dot) {
    EXPECT_EQ(path->Child("Dots")->ChildAt(dot)->IsActive(), dot <= 4) << dot;
  }
  for (int segment = 0; segment < BattleResultPanel::kSlots; ++segment) {
    EXPECT_EQ(filled(segment), segment <= 3 ? 1 : 0) << segment;
  }
  EXPECT_EQ(engine::Preferences::GetInt(kShownUpTo, 0), 23);
  EXPECT_EQ(corvane::Player::Instance().Keys(), 0);
}

TEST_F(Settlements, LogAnAdvertOnlyWhenItWasWatched) {
  SdkCalls sdk;
  const auto successes = [&] {
    const auto calls = sdk.Take();
    return std::ranges::count_if(
        calls, [](const std::string& call) { return call.find("EVT_REWARDEDAD_SUCCESS") != std::string::npos; });
  };
  const auto box = engine::Spawn("UnPack/CountDowSettle")->Get<CountdownSettlement>();
  box->ReceiveDoubleCurrency();
  game.SkipAdvert();
  game.RunSeconds(1);
  EXPECT_EQ(successes(), 0);
  // The same box is used again, so a skipped advert must leave the offer open for another try.
  box->ReceiveDoubleCurrency();
  game.WatchAdvert();
  game.RunSeconds(1);
  EXPECT_EQ(successes(), 1);
}

}  // namespace
