/*
 * Pays dollars and diamonds into the player's balance at once, then plays the show from copies of
 * the amounts. PayDollars and PayDiamonds return the old balance and the amount as a Payment,
 * which a chain of delayed callbacks carries along. The popup opens after 0.2 seconds, the icons
 * set off after the popup's clip length, and the counters start as the first icon lands.
 */
#include "game/hud/currency/currency_ani_ctrl.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/save/player.h"
#include "game/data/state/ui_manager.h"
#include "game/lobby/map/challenge_item.h"

using engine::Ref;
using engine::Tween;
using engine::Vec3;
using Qel::Sound::SoundManager;

ENGINE_REGISTER(CurrencyAniCtrl);

namespace {

constexpr std::string_view kBothClip = "CurrencyPopupAni";
constexpr std::string_view kDollarsClip = "CurrencyPopupMoneyAni";
constexpr std::string_view kDiamondsClip = "CurrencyPopupDiamondAni";

constexpr float kPopupDelay = 0.2f;
constexpr float kFlightSeconds = 0.6f;
constexpr float kSecondsBetweenIcons = 0.1f;
constexpr float kCountSeconds = 0.5f;

}  // namespace

void CurrencyAniCtrl::Verify() { ani->Require({kBothClip, kDollarsClip, kDiamondsClip}); }

void CurrencyAniCtrl::PlayCurrencyAni(Ref<ChallengeItem> item) {
  if (item) PayPending([item] { return item->startPos->Position(); });
}

void CurrencyAniCtrl::PlayCurrencyAni(Vec3 pos) {
  PayPending([pos] { return pos; });
}

// The place comes as a function because it is asked after the popup's delay, so the popup opens
// where the cell is then, not where it was at payment.
void CurrencyAniCtrl::PayPending(std::function<Vec3()> place) {
  const Payment dollars = PayDollars(UIManager::TempCoins(), "pass challenge level gold");
  const Payment diamonds = PayDiamonds(UIManager::TempDiamonds());
  // Both amounts have to be read before this; the callbacks below use the copies in the payments.
  UIManager::OnClearCurrency();
  Later(kPopupDelay, [=, this] {
    // With 0 dollars and 5 diamonds the diamond clip plays, with 100 and 0 the dollar clip, with
    // 100 and 5 the clip for both.
    OpenPopup(place(), dollars.amount == 0 ? kDiamondsClip : diamonds.amount == 0 ? kDollarsClip : kBothClip);
    Later(GetAniLength(), [=, this] {
      OnFlyCurrency(dollars.amount, diamonds.amount);
      CountUp(coinsTxt, dollars);
      CountUp(diamondsTxt, diamonds);
    });
  });
}

void CurrencyAniCtrl::PlayCurrencyAni(Vec3 pos, int tempCoins, std::string_view reason) {
  const Payment dollars = PayDollars(tempCoins, reason);
  // The amount passed in replaces the pending dollars, so these are dropped; pending diamonds stay
  // for a later payment.
  UIManager::SetTempCoins(0);
  // Only dollars fly here: a diamond part left shown by an earlier payment would sit in the popup.
  trans_Diamond->SetActive(false);
  Later(kPopupDelay, [=, this] {
    OpenPopup(pos, dollars.amount != 0 ? kDollarsClip : "");
    Later(GetAniLength(), [=, this] {
      OnFlyCurrency(dollars.amount, 0);
      CountUp(coinsTxt, dollars);
    });
  });
}

// Returns the balance from before, since the player's own is already new when the counter starts.
// With 500 dollars and an amount of 120 the player has 620 at once, and {500, 120} lets CountUp
// run from 500 to 620. An amount of 0 leaves the player untouched.
CurrencyAniCtrl::Payment CurrencyAniCtrl::PayDollars(int amount, std::string_view reason) {
  corvane::Player& player = corvane::Player::Instance();
  const Payment payment{player.Dollars(), amount};
  if (amount != 0) player.SetDollars(payment.before + amount, reason);
  trans_Coin->SetActive(amount != 0);
  return payment;
}

CurrencyAniCtrl::Payment CurrencyAniCtrl::PayDiamonds(int amount) {
  corvane::Player& player = corvane::Player::Instance();
  const Payment payment{player.Diamonds(), amount};
  if (amount != 0) player.SetDiamonds(payment.before + amount);
  trans_Diamond->SetActive(amount != 0);
  return payment;
}

void CurrencyAniCtrl::Later(float seconds, std::function<void()> call) {
  Tween::Delay(this, seconds, std::move(call)).On(&Object());
}

void CurrencyAniCtrl::OpenPopup(Vec3 pos, std::string_view clip) {
  go->SetPosition(pos);
  go->SetActive(true);
  // The last flight left the icons at the counters and Land hid them, so both are undone here.
  for (const Icons* icons : {&mCoins, &mDiamonds}) {
    for (const auto& icon : *icons) {
      icon->SetLocalPosition({});
      icon->SetActive(true);
    }
  }
  if (!clip.empty()) ani->Restart(clip);
  SoundManager::Instance().Play("SE_OPEN_BOX");
}

// Measures the clip for both whichever one plays, so the wait is the same in each case.
float CurrencyAniCtrl::GetAniLength() const { return ani->Length(kBothClip); }

void CurrencyAniCtrl::OnFlyCurrency(int coins, int diamonds) {
  if (coins > 0) Start(OnFly(mCoins, mTransCoin->Position(), Global::CurrencyType::Dollar));
  if (diamonds > 0) Start(OnFly(mDiamonds, mTransDiamond->Position(), Global::CurrencyType::Diamond));
}

// Icons leave 0.1 seconds apart and fly for 0.6, so the first lands at 0.6 and the fourth at 0.9.
// The list is a copy, because the coroutine runs on after its caller returns.
engine::Routine CurrencyAniCtrl::OnFly(Icons mImage, Vec3 endPos, Global::CurrencyType type) {
  for (const auto& icon : mImage) {
    Tween::Move(icon, endPos, kFlightSeconds).Then(this, [this, icon, type] { Land(*icon, type); });
    co_await engine::Seconds(kSecondsBetweenIcons);
  }
}

void CurrencyAniCtrl::Land(engine::SceneObject& icon, Global::CurrencyType type) {
  const bool isDollar = type == Global::CurrencyType::Dollar;
  icon.SetActive(false);
  if (isDollar) SoundManager::Instance().Play("SE_GETCURRENCY");
  if (aniRoot) aniRoot->Play(isDollar ? "CurrencyMoneyAni" : "CurrencyMasonryAni");
}

void CurrencyAniCtrl::CountUp(Ref<engine::Text> counter, Payment payment) {
  if (!counter) return;
  // Counted in the amount alone, because a float cannot hold a large balance exactly.
  const auto show = [=](float added) {
    // With 20,000,001 before and a tween value of 24.6, the sum is 20,000,026.
    counter->text = Global::CurrencyScaleConversion(payment.before + static_cast<int>(std::lrint(added)));
  };
  // The delay equals one flight, so the number starts to move as the first icon lands.
  Tween::Value(this, 0, static_cast<float>(payment.amount), kCountSeconds, show)
      .After(kFlightSeconds)
      .On(&counter->Object());
}

Ref<ChallengeItem> CurrencyAniCtrl::getCurrItem(int level) const {
  for (const auto& item : parent->GetAllInChildren<ChallengeItem>()) {
    if (item->id == level) return item;
  }
  return nullptr;
}
