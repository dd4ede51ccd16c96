/*
 * Runs the offer to play on after a failed battle: OnFail takes the two outcomes, OnShow starts
 * the clock, and OnFrame draws it. The advert and the diamond purchase both end in PlayOn, while
 * OnClose gives up and calls Quit. OnFail has to come before a button can settle the offer, since
 * PlayOn and OnClose call what it stored. The battle messages are paired: Pause when the panel is
 * enabled, Play when it is disabled.
 */
#include "game/hud/revive/resurrection_panel.h"

#include "engine/message/bus.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/core/game.h"
#include "game/core/global.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/tables/game_predata.h"
#include "game/services/adverts/ad_manager.h"
#include "game/services/analytics/kpt_ext.h"
#include "game/ui/toasts/alert_tips.h"

using corvane::AdManager;
using engine::Bus;

namespace {

constexpr float kAdvertWait = 5;

int Price() { return GamePredata::Instance().giveBulletCostDiamond; }

void CancelAdvert() {
  if (AdManager::instance) AdManager::instance->CancelRewardedAdLoadAndPlay();
}

}  // namespace

ENGINE_REGISTER(ResurrectionPanel);

void ResurrectionPanel::OnCreate() {
  close->clicked.Add(this, [this] { OnClose(); });
  playAD->clicked.Add(this, [this] { PlayMotivationalAds(); });
  if (corvane::ContrastTest::isOpenDiamondBuy()) {
    buyBtn->clicked.Add(this, [this] { DiamondBuy(); });
    buyBtnText->text = std::to_string(Price());
  } else {
    buyBtn->Object().SetActive(false);
    playAD->Transform().SetAnchoredPosition({0, playAD->Transform().AnchoredPosition().y});
  }
}

void ResurrectionPanel::OnEnable() { Bus::Broadcast("Pause"); }

void ResurrectionPanel::OnDisable() {
  advertTimeOut.Stop();
  Bus::Broadcast("Play");
}

void ResurrectionPanel::OnFail(engine::Action<> OnPlayAD, engine::Action<> Quit) {
  this->OnPlayAD = std::move(OnPlayAD);
  this->Quit = std::move(Quit);
}

void ResurrectionPanel::OnShow() {
  Object().SetActive(true);
  ShowLoading(false);
  timer = static_cast<float>(countDownTime);
  s_isWork = true;
}

void ResurrectionPanel::OnFrame() {
  if (!s_isWork) return;
  timer -= engine::Time::Delta();
  s_isWork = timer >= 0;
  // The image shows the fraction of the current second while the text rounds up: at 9.25 left, a
  // fill of 0.25 and the number 10. Once time is out the fill stays full and the text at 0.
  targetImage->fillAmount = s_isWork ? std::fmod(timer, 1.0f) : 1;
  ShowSeconds(std::max(engine::CeilToInt(timer), 0));
}

engine::Routine ResurrectionPanel::CountDown(int time) {
  // A time of 3 shows 3, 2, 1, 0 over three seconds; a time of 0 is shown at once and ends the
  // routine.
  for (ShowSeconds(time); time > 0; ShowSeconds(--time)) co_await engine::Seconds(1);
}

void ResurrectionPanel::ShowSeconds(int seconds) { countDown->text = countDown_Txt->text = std::to_string(seconds); }

void ResurrectionPanel::ShowLoading(bool loading) {
  // One turn a second for 100 seconds, far longer than the advert's wait of 5.
  constexpr float kSpinDegrees = -36000, kSpinSeconds = 100;
  playAD->interactable = !loading;
  btnFlagPlay->SetActive(!loading);
  btnFlagLoading->SetActive(loading);
  engine::Tween::CancelOn(btnFlagLoading);
  if (loading) engine::Tween::RotateLocal(btnFlagLoading, {0, 0, kSpinDegrees}, kSpinSeconds);
}

void ResurrectionPanel::PlayMotivationalAds() {
  // The loading flag doubles as the mark of a pending request, so a second click does nothing.
  if (btnFlagLoading->IsActive()) return;
  ShowLoading(true);
  const auto giveUpWaiting = [this] {
    CancelAdvert();
    ShowLoading(false);
    Bus::Broadcast("TIPS_OF_NOAD");
  };
  // The timeout starts before the manager is checked, so without an initialized manager the button
  // still recovers after five seconds, with the tip.
  advertTimeOut = corvane::Game::DelayedCall(this, giveUpWaiting, kAdvertWait);
  if (!AdManager::IsInitialized()) return;
  const corvane::RewardCallback answered{this, [this](bool success, std::string, int) { OnAdvertAnswered(success); }};
  AdManager::instance->LoadAndShowRewardedAd(answered, kAdvertWait);
}

void ResurrectionPanel::OnAdvertAnswered(bool success) {
  // The offer may have been settled another way, or the battle left, while the advert ran.
  if (!IsRunning()) return;
  advertTimeOut.Stop();
  ShowLoading(false);
  if (!success) {
    Bus::Broadcast("TIPS_OF_NOAD");
    return;
  }
  PlayOn();
  corvane::KPTExt::LogRewardedAd(corvane::KPTExt::REWARDEDAD_TAG_FAILURE_BULLETS, corvane::RewardedAdType::REVIVE);
}

void ResurrectionPanel::DiamondBuy() {
  constexpr int kTooFewDiamondsText = 170002;
  corvane::Player& player = corvane::Player::Instance();
  if (player.Diamonds() < Price()) return AlertTips::ShowTips(Global::GetLanguage(kTooFewDiamondsText));
  player.SetDiamonds(player.Diamonds() - Price());
  CancelAdvert();
  PlayOn();
}

void ResurrectionPanel::PlayOn() {
  OnPlayAD();
  // Read after OnPlayAD, so that a number set by that callback is the one shown.
  if (bulletCount) bulletCount->text = std::to_string(Global::returnOfBullet);
  Object().SetActive(false);
}

void ResurrectionPanel::OnClose() {
  CancelAdvert();
  Object().SetActive(false);
  Quit();
}
