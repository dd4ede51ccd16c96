/*
 * Holds an amount of dollars and diamonds, counts it up on screen and pays it out once. One of the
 * settle calls fills in the amounts, PalyEnterAni then starts the clip, and PlayfigureAni runs the
 * counts, after which OnDouble may apply a gold buff in battle. The two receive methods share the
 * `paid` flag, so whichever pays first shuts out the other. Payment goes to the player in the
 * lobby and for rewards, and to the temporary totals in battle; OnReceiveComplete then closes
 * whatever the box belongs to.
 */
#include "game/hud/settlement/countdown_settlement.h"

#include <cmath>

#include "engine/animation/clip_player.h"
#include "engine/render/sprite.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/core/global.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/currency/currency_ani_ctrl.h"
#include "game/hud/settlement/lobby_result.h"
#include "game/services/adverts/ad_types.h"
#include "game/services/analytics/kpt_ext.h"

using corvane::Player;
using engine::Tween;

ENGINE_REGISTER(CountdownSettlement, ReceiveCurrency, ReceiveDoubleCurrency);

namespace {

constexpr std::string_view kCountClip = "CountMoneyNewAni";
constexpr std::string_view kBannerClip = "DoubleTipsCountDown";
constexpr float kBuffCountSeconds = 0.5f;
constexpr int kGoldTalent = 5;

/// Collected dollars with the gold mate's share, and then the gold talent's share of that.
int WithGoldBonuses(int collected) {
  // The order matters, because the talent's share is taken from a sum that already holds the
  // mate's. With 101 collected, a skillResult of 0.1 adds ceil(10.1) = 11 and gives 112; 3 talent
  // points at an increaseParam of 2 then add ceil(6.72) = 7, for 119.
  int dollars = collected;
  if (const auto* mate = UIManager::GetGameMateBySkillType(Global::MateSkillType::AddGoldsOutput)) {
    dollars += static_cast<int>(std::ceil(mate->skillResult * static_cast<float>(dollars)));
  }
  if (!corvane::ContrastTest::AddDungeonExpedition()) return dollars;
  const auto* talent = Tables().GetTalentByID(kGoldTalent);
  const int points = Player::Instance().GetTalentSkills(kGoldTalent);
  if (talent && points > 0) {
    const float share =
        static_cast<float>(points) * static_cast<float>(dollars) * static_cast<float>(talent->increaseParam) * 0.01f;
    dollars += static_cast<int>(std::ceil(share));
  }
  return dollars;
}

}  // namespace

void CountdownSettlement::Verify() { ani->Require({kCountClip}); }

void CountdownSettlement::OnCreate() {
  en_Get->SetActive(true);
  en_GetDouble->SetActive(true);
  cn_Get->SetActive(false);
  cn_GetDouble->SetActive(false);
  if (btn_img) {
    btn_img->sprite = img_new;
    btn_img->SetNativeSize();
  }
}

void CountdownSettlement::OnDestroy() {
  tween_1.Cancel();
  tween_2.Cancel();
  advert.Cancel();
}

// Entries of the same type add up, and types other than dollars and diamonds are ignored. The sums
// build on the fields, so this is meant to run once per box.
void CountdownSettlement::OnSettleCurrency(const Qel::Data::PlayerShootParam& param) {
  dollarText->text = "0";
  diamondText->text = "0";
  for (const Currency& currency : param.getCurrencies) {
    if (currency.type == Global::CurrencyType::Dollar) dollars += currency.value;
    if (currency.type == Global::CurrencyType::Diamond) diamonds += currency.value;
  }
  // The bonuses are taken on the total rather than on each entry, so each share is rounded up only
  // once.
  if (!param.getCurrencies.empty()) dollars = WithGoldBonuses(dollars);
  // While a gold buff is waiting the buttons stay hidden, so the amounts can't be taken before
  // OnDouble has multiplied them.
  if (settlement::HasGoldBuff(settlement::BattleLevel())) ShowButtons(false);
}

void CountdownSettlement::OnSettleRewardCurrency(int dollarsGiven, int diamondsGiven,
                                                 engine::Ref<engine::Component> unlockPanel) {
  // These amounts replace the fields instead of adding to them, and no mate or talent bonus
  // applies. `isReward` later steers both the payment and the way the box ends.
  dollars = dollarsGiven;
  diamonds = diamondsGiven;
  isReward = true;
  // Once paid, the flat panel has no button left that leads on, so it is closed like the carousel.
  unlockPanel3D = std::move(unlockPanel);
}

void CountdownSettlement::OnSettleReward_Currency(int dollarsGiven, int diamondsGiven,
                                                  engine::Ref<engine::Component> unlockPanel) {
  OnSettleRewardCurrency(dollarsGiven, diamondsGiven, std::move(unlockPanel));
}

void CountdownSettlement::ThreeStarCurrency(int level) { dollars = settlement::ThreeStarCoins(level); }

void CountdownSettlement::PalyEnterAni() {
  Box->SetEnabled(true);
  dollarText->text.clear();
  diamondText->text.clear();
  ani->Play(kCountClip);
}

void CountdownSettlement::PlayfigureAni(float length) {
  tween_1 = settlement::Count(dollarText, 0, dollars, length);
  // Both counts last `length`, so the buff step hung on the diamonds starts when the dollar figure
  // is through as well.
  tween_2 = settlement::Count(diamondText, 0, diamonds, length).Then(this, [this] { OnDouble(isWinPanel); });
}

void CountdownSettlement::OnDouble(bool insideLobby) {
  if (insideLobby || !settlement::HasGoldBuff(settlement::BattleLevel())) return;
  const int multiple = settlement::TakeGoldBuff(settlement::BattleLevel());
  ShowBanner(multiple == 2 ? buff_1_New : buff_2_New, 0.5f, [this, multiple] {
    // The counts need the old amounts as their start, so the fields are multiplied only
    // afterwards. With 300 dollars and a multiple of 2 the text runs from 300 to 600 and `dollars`
    // becomes 600; an advert would then pay 4 * 600 = 2400. The buttons return last, when the
    // fields hold what is to be paid.
    tween_1 = settlement::Count(dollarText, dollars, dollars * multiple, kBuffCountSeconds);
    tween_2 = settlement::Count(diamondText, diamonds, diamonds * multiple, kBuffCountSeconds);
    dollars *= multiple;
    diamonds *= multiple;
    ShowButtons(true);
  });
}

void CountdownSettlement::ShowBanner(const engine::Asset<engine::Sprite>& figure, float speed,
                                     std::function<void()> then) {
  doubleTips->sprite = figure;
  doubleTips->SetNativeSize();
  doubleTips->Object().SetActive(true);
  const auto banner = doubleTips->Object().Get<engine::ClipPlayer>();
  banner->PlaybackOf(kBannerClip).speed = speed;
  // What follows waits for the clip's own length, whatever the speed it plays at.
  Tween::Delay(this, banner->Play(kBannerClip), std::move(then)).On(&Object());
}

void CountdownSettlement::ShowButtons(bool shown) {
  clickToReceive->Object().SetActive(shown);
  doubleReward->Object().SetActive(shown);
}

void CountdownSettlement::StopTakingClicks() {
  clickToReceive->interactable = false;
  doubleReward->interactable = false;
}

engine::Ref<LobbyResult> CountdownSettlement::Owner() const { return winOrLose ? winOrLose : battleResultPanel; }

void CountdownSettlement::SetCurrency(int multiple) {
  Player& player = Player::Instance();
  // Lobby panels and rewards pay at once: dollars are handed to the currency animation, diamonds
  // are set on the player. A battle only raises the temporary totals. The fields themselves stay
  // unmultiplied, which PlayDoubleAni relies on.
  if (isReward || isWinPanel) {
    currencyAniCtrl->PlayCurrencyAni(currencyAniCtrl->Object().Position(), multiple * dollars, "level double gold");
    if (diamonds != 0) player.SetDiamonds(player.Diamonds() + multiple * diamonds);
    return;
  }
  UIManager::SetTempCoins(UIManager::TempCoins() + multiple * dollars);
  UIManager::SetTempDiamonds(UIManager::TempDiamonds() + multiple * diamonds);
}

void CountdownSettlement::ReceiveCurrency() {
  // The exchange sets the flag and returns its old value, so a second click ends here. Payment
  // comes before the owner's SetCurrency, which lets a panel that shows the balance refresh it
  // afterwards.
  if (std::exchange(paid, true)) return;
  SetCurrency(1);
  if (const auto owner = Owner()) owner->SetCurrency();
  StopTakingClicks();
  advert.Cancel();
  OnReceiveComplete();
}

void CountdownSettlement::ReceiveDoubleCurrency() {
  if (paid || advert.IsPending()) return;
  advert.Ask(this, rewardLoading, corvane::KPTExt::REWARDEDAD_TAG_DOUBLE, corvane::RewardedAdType::CHAPTER_CD_PARACHUTE,
             [this] {
               // `paid` is set only when the advert's callback runs, so until then the plain
               // button can still pay. The flag is tested again here because that may have
               // happened in the meantime.
               if (std::exchange(paid, true)) return;
               StopTakingClicks();
               Player& player = Player::Instance();
               player.SetRewardAdViews(player.RewardAdViews() + 1);
               SetCurrency(kAdvertMultiple);
               if (const auto owner = Owner()) owner->SetCurrency();
               PlayDoubleAni();
             });
}

void CountdownSettlement::PlayDoubleAni() {
  constexpr float kDollarSeconds = 1, kDiamondSeconds = 0.5f, kCompleteDelay = 1.5f;
  // The money has already been paid, so this only shows it: 100 dollars count to 400. Completion
  // waits 1.5 seconds, half a second longer than the dollar count, so the final figure can be read
  // before the panel closes.
  ShowBanner(buff_4_New, 0.8f, [this] {
    Qel::Sound::SoundManager::Instance().Play("SE_SCORE_SHOW");
    tween_1 = settlement::Count(dollarText, dollars, dollars * kAdvertMultiple, kDollarSeconds);
    tween_2 = settlement::Count(diamondText, diamonds, diamonds * kAdvertMultiple, kDiamondSeconds);
    Tween::Delay(this, kCompleteDelay, [this] { OnReceiveComplete(); }).On(&Object());
  });
}

void CountdownSettlement::OnReceiveComplete() {
  // `isReward` is tested first, so a reward ends by destroying its unlock panel whatever
  // `isWinPanel` says. A timed level hands over to the battle's game over, and a lobby box shows
  // the owner's weapon again before destroying itself.
  if (isReward) {
    if (unlockPanel3D) unlockPanel3D->Object().Destroy();
    return;
  }
  if (!isWinPanel) {
    if (const auto battle = ShootMediator::Current()) battle->OnGameOver();
    return;
  }
  if (const auto owner = Owner(); owner && owner->curWeapon) owner->curWeapon->SetActive(true);
  Object().Destroy();
}
