/*
 * Both panels subscribe to the keeper's signal and repaint from its values in each frame. The
 * refill panel also runs an advert request: a watched advert refills the stamina and closes the
 * panel, an unwatched one brings the button back.
 */
#include "game/lobby/stamina/stamina_panels.h"

#include "engine/message/bus.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/text.h"
#include "game/lobby/stamina/physical_contrl.h"
#include "game/services/analytics/kpt_ext.h"

ENGINE_REGISTER(StrengthGainPanel, OnClickClose, OnClickPlay);
ENGINE_REGISTER(CountDownPanel);

void StrengthGainPanel::OnCreate() {
  PhysicalContrl::Keeper().OnChange.Add(this, std::bind_front(&StrengthGainPanel::OnCountDown, this));
  SetWaiting(false);
}

void StrengthGainPanel::OnCountDown(int phyVaule, std::string countDown, bool isShow) {
  physicalVaule->text = std::to_string(phyVaule);
  countDownText->text = std::move(countDown);
  countDownText->SetEnabled(isShow);
  // This can close the panel while an advert is still awaited; OnDestroy then cancels the request.
  if (phyVaule > 0) OnClickClose();
}

void StrengthGainPanel::OnClickPlay() {
  constexpr float kAdvertPatience = 5;
  // The button stays disabled until the answer comes, so a second press cannot start another
  // request.
  SetWaiting(true);
  advert.Start(this, kAdvertPatience, [this](bool watched) {
    SetWaiting(false);
    // Nothing is refilled or logged here, and the panel stays open for another try.
    if (!watched) return engine::Bus::Broadcast("TIPS_OF_NOAD");
    PhysicalContrl::Refill();
    corvane::KPTExt::LogRewardedAd(corvane::KPTExt::REWARDEDAD_TAG_HP, corvane::RewardedAdType::HP);
    OnClickClose();
  });
}

void StrengthGainPanel::SetWaiting(bool waiting) {
  btnPlay->interactable = !waiting;
  btnFlagPlay->SetActive(!waiting);
  btnFlagLoading->SetActive(waiting);
}

void CountDownPanel::OnCreate() {
  PhysicalContrl& keeper = PhysicalContrl::Keeper();
  keeper.OnChange.Add(this, std::bind_front(&CountDownPanel::OnVauleChanged, this));
  // The numbers come from the keeper's frame updates, so it has to be enabled for this display to
  // move.
  keeper.SetEnabled(true);
}

void CountDownPanel::OnVauleChanged(int phyVaule, std::string countDown, bool enable) {
  physicalvalVaule->text = std::to_string(phyVaule);
  countDownText->text = std::move(countDown);
  countDownBg->SetActive(enable);
}
