/*
 * Checks the result screens and the battle panels without playing a battle. EndBattle writes the
 * state that a finished match leaves in the shared PlayerProxy and BattleDataSource, a tour
 * adjusts it for its own case, and Open then shows the panel that reads it. Those changes
 * therefore come before Open. Result tours leave through ExpectPayment, which compares the balance
 * before and after the return to the lobby; panel tours send the battle's messages by hand.
 */
#include "engine/scene/scenes.h"
#include "game/battle/records/player_info.h"
#include "game/core/global.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/attributes/attribute_sources.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/hud/widgets/purchase_tip.h"
#include "game/ui/framework/ludra_utils.h"
#include "game/ui/framework/ui_base_controller.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

using Ludra::UITag;
using Qel::Data::PlayerProxy;
using Qel::Data::ShootPhase;

// The tours look for these amounts on screen: 150 shows as "x150", "x300" when doubled, and "x900"
// when an advert trebles that.
constexpr int kDollars = 150, kDiamonds = 5;
/// From here on results offer an advert.
constexpr int kAdvertLevel = 999;

/// Leaves the shared state as a battle on level 1 that ended this way does.
void EndBattle(Session& game, ShootPhase phase) {
  // The scene and its canvas are made ready before the match data, so a caller can open a panel
  // straight after this returns.
  game.Boot();
  engine::Scenes::LoadNow("Bake_Harbour");
  Ludra::Utils::CreatUICanvas();
  PlayerProxy::Instance().CreateMatch(1);
  PlayerProxy::Instance().shootParam.phase = phase;
  Global::SetCurrLevel(1);
  BattleDataSource& battle = BattleDataSource::Instance();
  battle.curPlayer = std::make_shared<PlayerInfo>();
  battle.curPlayer->choosenFieldID = 1;
  // The score that the star tour expects to read on its panel.
  battle.curPlayer->SetCurScore(320);
  battle.rewardList = {{Global::CurrencyType::Dollar, kDollars}, {Global::CurrencyType::Diamond, kDiamonds}};
  // The rewards are kept in two places. A case with other rewards has to change both, as the empty
  // one below does.
  PlayerProxy::Instance().shootParam.allCurrencies = battle.rewardList;
}

void Open(UITag tag) { Ludra::UIBaseController::Instance()->OpenControllerr(tag); }

/// Runs `leave`, and checks what has been paid by the time that the lobby is back.
void ExpectPayment(Session& game, int dollars, const std::function<void()>& leave) {
  // Only the difference counts, so the starting balance does not matter. A reward paid twice shows
  // up as 300 where 150 is expected.
  const int before = corvane::Player::Instance().Dollars();
  leave();
  game.WaitForScene("Game");
  const int paid = corvane::Player::Instance().Dollars() - before;
  Expect(paid == dollars, fmt::format("{} dollars are paid, not {}", dollars, paid));
}

// Level 1 is below kAdvertLevel, so there must be no advert button. The button is tapped twice on
// the way out, and the reward must still be paid once.
const Tour kStars("Result.Stars", [](Session& game) {
  EndBattle(game, ShootPhase::Silver);
  Open(UITag::BattleBalancePanel);
  game.WaitToSee("x150");
  game.Shot("result_stars");
  Expect(game.Sees("LEVEL 1 CLEARED") && game.Sees("320") && !game.CanTap("Btn_Next"), "a win without an advert");
  ExpectPayment(game, kDollars, [&] { game.TapTwice("PlayAD"); });
});

// Multiplies both bonuses: 150 dollars doubled by the item attribute make 300, and the advert
// trebles that to 900. The level and the attribute are set before the panel opens.
const Tour kCrown("Result.Crown", [](Session& game) {
  EndBattle(game, ShootPhase::Crown);
  PlayerProxy::Instance().SetMaxlevel(kAdvertLevel);
  corvane::LevelItemAttributeData::Instance().currencyMagnification = 2;
  Open(UITag::BattleBalancePanel);
  game.RunSeconds(4.3f);
  game.Shot("result_crown");
  const auto badge = engine::Scenes::Find("BattleItemIcon(Clone)");
  Expect(badge && badge->Child("ImageTwo")->IsActive() && !badge->Child("ImageFour")->IsActive(),
         "the badge of a doubled currency shows its x2");
  game.WaitToSee("x300");
  // The lobby may come back only after the advert's total has been shown, so the wait for it is
  // part of leaving.
  ExpectPayment(game, kDollars * 2 * 3, [&] {
    game.Tap("Btn_Next");
    game.WatchAdvert();
    game.WaitToSee("x900");
  });
});

// A failure still pays its dollars. The reason gives way to the result by itself, but the result
// must still be there 15 seconds later, because only the player's choice ends it.
const Tour kFailure("Result.Failure", [](Session& game) {
  EndBattle(game, ShootPhase::Fail);
  BattleDataSource::Instance().failReason = FailReason::WrongKillTarget;
  Open(UITag::FailReason);
  game.RunSeconds(1);
  game.Shot("fail_reason");
  Expect(game.Sees("That was the wrong target") && !game.Sees("RETRY"), "the reason comes first");
  game.RunSeconds(15);
  game.Shot("result_failure");
  Expect(game.CanTap("RETRY") && !game.Sees("CLAIM"), "a failure waits for the player's choice");
  ExpectPayment(game, kDollars, [&] { game.Tap("MAP"); });
});

// Nothing is tapped here: the panel has to count down, pay and leave on its own within the 11
// seconds.
const Tour kTimed("Result.Timed", [](Session& game) {
  EndBattle(game, ShootPhase::Gold);
  Open(UITag::CountDownPanel);
  game.WaitToSee("x150");
  game.Shot("result_timed");
  ExpectPayment(game, kDollars, [&] { game.RunSeconds(11); });
});

// With both reward lists empty the panel must show a plain zero and still let the player leave,
// paying nothing.
const Tour kTimedEmpty("Result.TimedWithoutGold", [](Session& game) {
  EndBattle(game, ShootPhase::Fail);
  BattleDataSource::Instance().rewardList.clear();
  PlayerProxy::Instance().shootParam.allCurrencies.clear();
  Open(UITag::CountDownPanel);
  game.RunSeconds(2);
  Expect(game.Sees("x0"), "nothing was earned");
  ExpectPayment(game, 0, [&] { game.Tap("PlayAD"); });
});

const Tour kScorePanel("BattlePanel.Score", [](Session& game) {
  EndBattle(game, ShootPhase::None);
  BattleDataSource& battle = BattleDataSource::Instance();
  battle.curPlayer->SetCurScore(0);
  battle.curPlayer->initedArrowCnt = 6;
  // Three items, so the callback sent below must run three times, once for each landing.
  battle.curPlayer->levelItemIDList = {1, 4, 5};
  Open(UITag::BattleNormal);
  game.RunSeconds(0.8f);
  game.Shot("panel_items");
  Expect(game.Sees("Spare Clip") && game.Sees("Slow Motion"), "the items announce themselves");
  int applied = 0;
  Ludra::SendUIMessage(Ludra::UIMessageContent::ItemUIOpen_GunClip, engine::Action<>(nullptr, [&] { ++applied; }));
  game.RunSeconds(1.2f);
  Expect(applied == 3, "each landing runs a step");
  // These messages close the item display and bring up the cancel button; they are sent here
  // because no battle is running to send them.
  Ludra::SendUIMessage(Ludra::UIMessageContent::LevelItemUIQueueOver);
  Ludra::SendUIMessage(Ludra::UIMessageContent::OpenCancelBtn);
  // Counts the bullets spent, not those left: 2 of 6 gone reads "4/6".
  battle.SetCurArrow(2);
  // Index 1 is the second star's line, so reaching it exactly lights two stars and leaves the
  // third dark.
  battle.SetCurrentScore(battle.StarScoreArray().at(1));
  game.RunSeconds(1.5f);
  game.Shot("panel_score");
  Expect(game.Sees("4/6"), "two bullets are spent");
  const auto star = [](std::string_view name) { return engine::Scenes::Find(name)->Child("Img")->IsActive(); };
  Expect(star("Star01") && star("Star02") && !star("Star03"), "the line lights the stars it reaches");
  battle.SetCurrentScore(0);
  game.RunSeconds(1);
  Expect(star("Star01") && star("Star02"), "a star once lit stays lit when the score falls");
  // Read back as the base for the bonus: 6 bullets less 2 spent leave 4, worth 40 points at ten
  // each.
  const int score = battle.CurrentScore();
  int ends = 0;
  battle.matchEnd = {nullptr, [&] { ++ends; }};
  battle.settlementBullet();
  game.RunSeconds(4);
  Expect(ends == 1 && battle.CurrentScore() == score + 40, "the four bullets left are worth ten points each");
});

const Tour kTimerPanel("BattlePanel.Timer", [](Session& game) {
  EndBattle(game, ShootPhase::None);
  BattleDataSource& battle = BattleDataSource::Instance();
  battle.curPlayer->initedArrowCnt = 2;
  // Ten seconds on the clock must still read in full 1.5 seconds after the count-in starts.
  battle.AddBattleTime(10);
  int ends = 0;
  battle.matchEnd = {nullptr, [&] { ++ends; }};
  Open(UITag::BattleTimer);
  Open(UITag::FrisbeeUIChild);
  Ludra::SendUIMessage(Ludra::UIMessageContent::OpenTimerAnimation);
  game.RunSeconds(1.5f);
  game.Shot("panel_count_in");
  Expect(game.Sees("00:00:10"), "the clock waits for the count-in");
  game.RunSeconds(6);
  // Value and position are set first, because the message that follows carries neither.
  battle.goldUIValue = 20;
  battle.goldUIPosition = {game.At(0.3f, 0.4f), 0};
  Ludra::SendUIMessage(Ludra::UIMessageContent::AddGoldUI);
  battle.SetWave(1);
  game.RunSeconds(0.5f);
  game.Shot("panel_timer");
  game.WaitToSee("TIME'S UP");
  // Runs on past the end, so that a second call of matchEnd would be counted.
  game.RunSeconds(5);
  Expect(ends == 1, "the battle is ended once");
});

// The second tip is asked for while the first is still up, so it has to take over its text. Only a
// booted game is needed.
const Tour kPurchaseTip("PurchaseTip", [](Session& game) {
  game.Boot();
  Global::TipOfNoEnoughCoin()->TipsOfNoAd();
  game.RunSeconds(0.6f);
  game.Shot("purchase_tip");
  Expect(game.Sees("No advert is available"), "the tip slides in");
  Global::TipOfNoEnoughCoin()->OnCoinInsufficient(Global::CurrencyType::Diamond);
  Expect(game.Sees("NO ENOUGH DIAMONDS"), "a second tip replaces its text");
});

}  // namespace
}  // namespace playtest
