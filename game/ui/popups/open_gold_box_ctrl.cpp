/*
 * Offers the plain gold or a larger sum for watching an advert. OnClickGet reports through
 * OnReceivedGolds at once; OnClickDouble waits for the advert, and a watched one pays the player,
 * counts the text up and reports after a pause. Both golds and OnReceivedGolds have to be set
 * before a button is clicked. TweenChange drives the number and tweenDelay the pause.
 */
#include "game/ui/popups/open_gold_box_ctrl.h"

#include "engine/animation/clip_player.h"
#include "engine/base/format.h"
#include "engine/message/bus.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/text.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/save/player.h"
#include "game/services/analytics/kpt_ext.h"

using engine::Tween;

namespace {

constexpr std::string_view kEnterClip = "CountMoneyNewAni";
constexpr int kAdvertMultiple = 4;
constexpr float kAdvertPatience = 3;
constexpr float kCountSeconds = 1.27f;
constexpr float kSecondsToAdmire = 2;

}  // namespace

ENGINE_REGISTER(OpenGoldBoxCtrl, OnClickGet, OnClickDouble, PlayAniDollar, PlaySound);

void OpenGoldBoxCtrl::Verify() { mAnimation->Require({kEnterClip}); }

void OpenGoldBoxCtrl::OnCreate() { goldText->text = "0"; }

void OpenGoldBoxCtrl::OnDestroy() {
  TweenChange.Cancel();
  tweenDelay.Cancel();
  advert.Cancel();
}

void OpenGoldBoxCtrl::OnEnter() { mAnimation->Play(kEnterClip); }

void OpenGoldBoxCtrl::PlaySound(std::string_view sound) { Qel::Sound::SoundManager::Instance().Play(sound); }

void OpenGoldBoxCtrl::OnClickGet() {
  SetButtonsUsable(false);
  OnReceivedGolds();
}

void OpenGoldBoxCtrl::OnClickDouble() {
  // A click during the wait is dropped, so that it doesn't start a second request.
  if (rewardLoading->IsActive()) return;
  SetWaiting(true);
  advert.Start(this, kAdvertPatience, [this](bool watched) { OnAdvertEnded(watched); });
}

void OpenGoldBoxCtrl::OnAdvertEnded(bool watched) {
  SetWaiting(false);
  // The buttons are usable again by now, so the player can retry or take the plain amount.
  if (!watched) return engine::Bus::Broadcast("TIPS_OF_NOAD");
  corvane::Player& player = corvane::Player::Instance();
  // With golds at 50 this adds 200 dollars, and the text then counts from 50 to 200.
  player.SetDollars(player.Dollars() + kAdvertMultiple * golds, "open gold box");
  corvane::KPTExt::LogRewardedAd(corvane::KPTExt::REWARDEDAD_TAG_DOUBLE, corvane::RewardedAdType::UnlimitFirePower);
  SetButtonsUsable(false);
  CountGold(golds, kAdvertMultiple * golds);
  // The count takes 1.27 of these 2 seconds, which leaves about 0.73 with the final sum in view.
  tweenDelay = Tween::Delay(this, kSecondsToAdmire, [this] { OnReceivedGolds(); });
}

void OpenGoldBoxCtrl::SetWaiting(bool waiting) {
  rewardLoading->SetActive(waiting);
  SetButtonsUsable(!waiting);
}

void OpenGoldBoxCtrl::SetButtonsUsable(bool usable) { btnGet->interactable = btnDouble->interactable = usable; }

void OpenGoldBoxCtrl::CountGold(int from, int to) {
  // Two counts at once would both write the text, so the earlier one is stopped.
  TweenChange.Cancel();
  TweenChange = Tween::Value(this, from, to, kCountSeconds,
                             [this](float gold) { goldText->text = engine::ToText(engine::RoundToInt(gold)); });
}
