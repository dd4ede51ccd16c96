/*
 * Shows the day's gold adverts and pays for each one watched. PlayAds asks CSAdManager for
 * permission and starts a timed request, whose callback either shows a notice or goes on to
 * PayAdvert. The saved TodayCount drives it all: it selects the current item, the slider's
 * position and the next amount.
 */
#include "game/modes/practice/daily_gold_ad_controller.h"

#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/slider.h"
#include "engine/widget/text.h"
#include "game/data/save/player.h"
#include "game/data/state/ui_manager.h"
#include "game/modes/practice/cs_ad_manager.h"
#include "game/modes/practice/practice_main_panel.h"
#include "game/services/adverts/ad_manager.h"
#include "game/services/analytics/kpt_ext.h"
#include "game/ui/kit/language_label.h"
#include "game/ui/popups/ui_tips.h"
#include "game/ui/toasts/alert_tips.h"

using corvane::Player;
using ludra::CSAdManager;

ENGINE_REGISTER(DailyGoldItemCtrl);
ENGINE_REGISTER(DailyGoldAdController, PlayAds, CloseUI);

void DailyGoldItemCtrl::InitData(int index, bool isCur, bool isBefore) {
  using Panel = DailyGoldAdController;
  goldNumber->text = std::to_string(CSAdManager::Instance().GetDailyGold(index));
  curItemBg->SetActive(isCur);
  curIndexBg->SetActive(isCur);
  if (isCur) {
    // Where an item has a sign image, that takes the highlight colour and the number's colour is
    // left alone.
    if (signColor) {
      signColor->colour = Panel::blackCol;
    } else {
      indexNumber->colour = Panel::blackCol;
    }
    goldNumber->colour = Panel::blackCol;
  } else {
    if (signColor) {
      signColor->colour = Panel::yellowCol;
    } else {
      indexNumber->colour = engine::kWhite;
    }
    goldNumber->colour = engine::kWhite;
  }
  ok->SetActive(isBefore);
  indexNumber->Object().SetActive(!isBefore);
}

void DailyGoldAdController::OnFirstFrame() {
  btnAd->clicked.Add(this, [this] { PlayAds(); });
  btnClose->clicked.Add(this, [this] { CloseUI(); });
  RefreshDailyGold();
  goPlay->SetActive(true);
  goLoading->SetActive(false);
}

void DailyGoldAdController::Show(engine::Ref<PracticeMainPanel> mainPanel) {
  mParentPanel = mainPanel;
  if (corvane::AdManager::instance) corvane::AdManager::instance->SetBannerVisible(false);
}

void DailyGoldAdController::RefreshDailyGold() {
  constexpr float kShareOfOneAdvert = 0.25f;
  const int count = Player::Instance().TodayCount();
  // With two adverts watched, items 0 and 1 are ticked, item 2 is current and the slider stands at
  // 0.5.
  for (int i = 0; i < std::ssize(itemCtrls); ++i) itemCtrls[i]->InitData(i, i == count, i < count);
  slider->SetValue(static_cast<float>(count) * kShareOfOneAdvert);
}

// Undoes Show by bringing the banner back, and returns the parent to its weapon list.
void DailyGoldAdController::CloseUI() {
  Object().Destroy();
  if (corvane::AdManager::instance) corvane::AdManager::instance->SetBannerVisible(true);
  if (mParentPanel) mParentPanel->ShowWeaponList(true);
}

void DailyGoldAdController::ShowWaiting(bool waiting) {
  goLoading->SetActive(waiting);
  goPlay->SetActive(!waiting);
  btnAd->interactable = !waiting;
}

void DailyGoldAdController::PlayAds() {
  constexpr float kPatience = 5;
  // The permission check also clears a stale count, so PayAdvert later starts from today's number.
  if (!CSAdManager::Instance().CanPlayTodayGoldAD() || !corvane::AdManager::IsInitialized()) return;
  // The loading object doubles as the busy flag, so a second call can't start another request
  // while one is waiting.
  if (goLoading->IsActive()) return;
  ShowWaiting(true);
  adRequest.Start(this, kPatience, [this](bool watched) {
    ShowWaiting(false);
    if (!watched) {
      if (UIManager::uiTips) return UIManager::uiTips->PlayAnimation(UITips::TipType::NoAds);
      return AlertTips::ShowTips(Translated("PLEASE TRY AGAIN LATER"));
    }
    PayAdvert();
  });
}

void DailyGoldAdController::PayAdvert() {
  Player& player = Player::Instance();
  // Taken before the count goes up, as the count is the index of the advert just watched: with 2
  // watched before, this one pays 300.
  const int amount = CSAdManager::Instance().GetDailyGold(player.TodayCount());
  player.SetDollars(player.Dollars() + amount, "daily gold");
  if (mParentPanel) mParentPanel->SetCoins();
  // The date must be stored before the check below, which would otherwise see an old day and clear
  // the new count.
  player.SetTodayTime(CSAdManager::TodayText());
  player.SetTodayCount(player.TodayCount() + 1);
  RefreshDailyGold();
  // After the fifth payment the check fails and the parent drops its daily gold entry.
  if (mParentPanel && !CSAdManager::Instance().CanPlayTodayGoldAD()) mParentPanel->HideDailyGold();
  corvane::KPTExt::LogRewardedAd("", corvane::RewardedAdType::CS_DAILY_GOLD);
}
