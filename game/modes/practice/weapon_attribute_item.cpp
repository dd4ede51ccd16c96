/*
 * Switches an attribute's row between its upgrade button and its advert button, and handles the
 * advert from click to reward. OnSetAdState chooses the button, and OnFrame replays the advert
 * button's animation at intervals while it is shown. A click starts a timed request, whose
 * callback either shows a tip or records the reward in the player's data and switches the row
 * back.
 */
#include "game/modes/practice/weapon_attribute_item.h"

#include "engine/animation/clip_player.h"
#include "engine/render/sprite.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "game/core/utils/orrin_anim_utility.h"
#include "game/data/save/player.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/modes/practice/cs_ad_manager.h"
#include "game/modes/practice/practice_main_panel.h"
#include "game/services/adverts/ad_manager.h"
#include "game/services/analytics/kpt_ext.h"
#include "game/ui/kit/language_label.h"
#include "game/ui/popups/ui_tips.h"
#include "game/ui/toasts/alert_tips.h"

using corvane::Player;

ENGINE_REGISTER(WeaponAttributeItem, OnClickUpGrade, OnClickAd);

void WeaponAttributeItem::OnFirstFrame() {
  btnUpgrade->clicked.Add(this, [this] { OnClickUpGrade(); });
  // The advert button may still be hidden at this point, so inactive children are searched too.
  btnAd = go_btn_Ad->GetInChildren<engine::Button>(engine::Inactive::Include);
  if (btnAd) btnAd->clicked.Add(this, [this] { OnClickAd(); });
}

void WeaponAttributeItem::RefreshTipState() {
  constexpr engine::Color kArrowGrey{164 / 255.0f, 164 / 255.0f, 180 / 255.0f, 1};
  tip->SetActive(false);
  btnImg->sprite = btnBgGray;
  btnArrow->colour = kArrowGrey;
}

int WeaponAttributeItem::GetCostGoldNumber() const {
  Player::Instance().GetWeaponProperty(static_cast<corvane::data::PropertyOrder>(properOrder));
  return 0;
}

void WeaponAttributeItem::OnSetAdState(bool isShow) {
  const auto* weapon = praMainPanel ? praMainPanel->CurrentWeapon() : nullptr;
  // Without a current gun, or with one that IsUpgradeWeapon turns down, both buttons stay as they
  // are.
  if (!weapon || !Player::Instance().IsUpgradeWeapon(weapon->id)) return;
  go_btn_Upgrade->SetActive(!isShow);
  go_btn_Ad->SetActive(isShow);
  isShowAdBtn = isShow;
  if (isShow) return;
  // The wait starts from zero the next time the advert button is shown.
  curTime = 0;
  OrrinAnimUtility::SafeStop(btnAnimation);
}

void WeaponAttributeItem::OnFrame() {
  if (!isShowAdBtn) return;
  // With a timer of 3 the animation starts after a little over three seconds, then again after
  // each further wait of that length.
  if (curTime <= timer) {
    curTime += engine::Time::Delta();
    return;
  }
  curTime = 0;
  OrrinAnimUtility::ResetPlay(btnAnimation, "AdBtnAnimation");
}

void WeaponAttributeItem::ShowNoAdvertTip() {
  if (UIManager::uiTips) return UIManager::uiTips->PlayAnimation(UITips::TipType::NoAds);
  AlertTips::ShowTips(Translated("PLEASE TRY AGAIN LATER"));
}

void WeaponAttributeItem::ShowWaiting(bool waiting) {
  goLoading->SetActive(waiting);
  goPlay->SetActive(!waiting);
  if (btnAd) btnAd->interactable = !waiting;
  isAdPaly = waiting;
}

void WeaponAttributeItem::OnClickAd() {
  constexpr float kPatience = 5;
  // The loading mark doubles as the busy flag, so a second click cannot start another request
  // while one is running.
  if (!corvane::AdManager::IsInitialized() || goLoading->IsActive()) return;
  ShowWaiting(true);
  adRequest.Start(this, kPatience, [this](bool watched) {
    // The button is given back before the result is looked at, so a failed request can be tried
    // again.
    ShowWaiting(false);
    // An advert that was not watched shows the tip and skips both the reward and the log entry.
    if (!watched) return ShowNoAdvertTip();
    OnReceiveReward();
    corvane::KPTExt::LogRewardedAd("", corvane::RewardedAdType::CS_LEVELUP);
  });
}

void WeaponAttributeItem::OnReceiveReward() {
  UIManager::upgradeAdEnable = false;
  Player& player = Player::Instance();
  player.SetTodayTime(ludra::CSAdManager::TodayText());
  // Each reward raises the stored count by one, for example from 2 to 3, after today's date text
  // has been stored.
  player.SetTodayUpgradeAdCount(player.TodayUpgradeAdCount() + 1);
  OnSetAdState(false);
}
