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

constexpr int kDollars = 150, kDiamonds = 5;
/// From here on results offer an advert.
constexpr int kAdvertLevel = 999;

/// Leaves the shared state as a battle on level 1 that ended this way does.
void EndBattle(Session& game, ShootPhase phase) {
  game.Boot();
  engine::Scenes::LoadNow("Bake_Harbour");
  Ludra::Utils::CreatUICanvas();
  PlayerProxy::Instance().CreateMatch(1);
  PlayerProxy::Instance().shootParam.phase = phase;
  Global::SetCurrLevel(1);
  BattleDataSource& battle = BattleDataSource::Instance();
  battle.curPlayer = std::make_shared<PlayerInfo>();
  battle.curPlayer->choosenFieldID = 1;
  battle.curPlayer->SetCurScore(320);
  battle.rewardList = {{Global::CurrencyType::Dollar, kDollars}, {Global::CurrencyType::Diamond, kDiamonds}};
  PlayerProxy::Instance().shootParam.allCurrencies = battle.rewardList;
}

void Open(UITag tag) { Ludra::UIBaseController::Instance()->OpenControllerr(tag); }

/// Runs `leave`, and checks what has been paid by the time that the lobby is back.
void ExpectPayment(Session& game, int dollars, const std::function<void()>& leave) {
  const int before = corvane::Player::Instance().Dollars();
  leave();
  game.WaitForScene("Game");
  const int paid = corvane::Player::Instance().Dollars() - before;
  Expect(paid == dollars, fmt::format("{} dollars are paid, not {}", dollars, paid));
}

const Tour kStars("Result.Stars", [](Session& game) {
  EndBattle(game, ShootPhase::Silver);
  Open(UITag::BattleBalancePanel);
  game.WaitToSee("x150");
  game.Shot("result_stars");
  Expect(game.Sees("LEVEL 1 CLEARED") && game.Sees("320") && !game.CanTap("Btn_Next"), "a win without an advert");
  ExpectPayment(game, kDollars, [&] { game.TapTwice("PlayAD"); });
});

const Tour kCrown("Result.Crown", [](Session& game) {
  EndBattle(game, ShootPhase::Crown);
  PlayerProxy::Instance().SetMaxlevel(kAdvertLevel);
  corvane::LevelItemAttributeData::Instance().currencyMagnification = 2;
  Open(UITag::BattleBalancePanel);
  game.RunSeconds(4.3f);
  game.Shot("result_crown");
  game.WaitToSee("x300");
  ExpectPayment(game, kDollars * 2 * 3, [&] {
    game.Tap("Btn_Next");
    game.WatchAdvert();
    game.WaitToSee("x900");
  });
});

const Tour kFailure("Result.Failure", [](Session& game) {
  EndBattle(game, ShootPhase::Fail);
  BattleDataSource::Instance().failReason = FailReason::WrongKillTarget;
  Open(UITag::FailReason);
  game.RunSeconds(1);
  game.Shot("fail_reason");
  Expect(game.Sees("wrong target") && !game.Sees("RETRY"), "the reason comes first");
  game.RunSeconds(15);
  game.Shot("result_failure");
  Expect(game.CanTap("RETRY") && !game.Sees("CLAIM"), "a failure waits for the player's choice");
  ExpectPayment(game, kDollars, [&] { game.Tap("MAP"); });
});

const Tour kTimed("Result.Timed", [](Session& game) {
  EndBattle(game, ShootPhase::Gold);
  Open(UITag::CountDownPanel);
  game.WaitToSee("x150");
  game.Shot("result_timed");
  ExpectPayment(game, kDollars, [&] { game.RunSeconds(11); });
});

const Tour kTimedEmpty("Result.TimedWithoutGold", [](Session& game) {
  EndBattle(game, ShootPhase::Fail);
  BattleDataSource::Instance().rewardList.clear();
  Open(UITag::CountDownPanel);
  game.RunSeconds(2);
  Expect(game.Sees("x0"), "nothing was earned");
  ExpectPayment(game, 0, [&] { game.Tap("PlayAD"); });
});

const Tour kPurchaseTip("PurchaseTip", [](Session& game) {
  game.Boot();
  Global::TipOfNoEnoughCoin()->TipsOfNoAd();
  game.RunSeconds(0.6f);
  game.Shot("purchase_tip");
  Expect(game.Sees("No advert"), "the tip slides in");
  Global::TipOfNoEnoughCoin()->OnCoinInsufficient(Global::CurrencyType::Diamond);
  Expect(game.Sees("NO ENOUGH DIAMONDS"), "a second tip replaces its text");
});

}  // namespace
}  // namespace playtest
