/*
 * Pays out gold on a free side and an advert side and makes each wait before its next use. A
 * payout books the coins, records the use with its time, plays the award and covers the button.
 * The countdown on the cover works out its wait from those saved uses, then broadcasts a message
 * on which the panel uncovers the button.
 */
#include "game/rewards/gold/ad_get_gold_panel.h"

#include "engine/base/format.h"
#include "engine/message/bus.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/core/utils/corvane_utils.h"
#include "game/core/utils/qel_utils.h"
#include "game/data/save/player.h"
#include "game/data/state/ui_manager.h"
#include "game/hud/currency/currency_ani_ctrl.h"
#include "game/lobby/shell/ui_book_mark_panel.h"
#include "game/services/analytics/kpt_ext.h"
#include "game/ui/toasts/alert_tips.h"

using corvane::Player;
using Qel::Util::Utils;

namespace {

constexpr int kWaitText = 70002;
constexpr int kNoAdvertText = 60012;
constexpr float kAdvertPatience = 3;

}  // namespace

ENGINE_REGISTER(AdGetGoldPanel, OnClickFree, OnClickBtn, Close);
ENGINE_REGISTER(GoldOpenTimeController);

// While an advert loads the button takes no clicks, so a second request can't be started from it.
void AdGetGoldPanel::ChildData::SetLoadActive(bool active) const {
  loading->SetActive(active);
  image->SetActive(!active);
  buttonText->Object().SetActive(!active);
  button->interactable = !active;
}

void AdGetGoldPanel::ChildData::SetTipActive(bool active) const {
  tip->SetActive(active);
  button->Object().SetActive(!active);
}

std::string AdGetGoldPanel::GoldNumShow() {
  const int dollars = Player::Instance().Dollars();
  // The rest is cut, not rounded, and keeps two digits: 1000 stays "1000", 1999 becomes "1.99K"
  // and 12050 becomes "12.05K".
  return dollars <= 1000 ? std::to_string(dollars)
                         : engine::Format("{0}.{1}K", dollars / 1000, engine::ToText(dollars % 1000 / 10, "D2"));
}

void AdGetGoldPanel::OnCreate() {
  engine::Bus::ListenPermanently("FreeGold", this, [this](bool isNoTip) { childFree.SetTipActive(!isNoTip); });
  engine::Bus::ListenPermanently("AdGold", this, [this](bool isNoTip) { childAD.SetTipActive(!isNoTip); });
}

void AdGetGoldPanel::OnFirstFrame() {
  childFree.tipText->text = childAD.tipText->text = Global::GetLanguage(kWaitText);
  m_goldNumber->text = GoldNumShow();
  childFree.buttonText->text = std::to_string(goldBaseNumber);
  childAD.buttonText->text = std::to_string(goldBaseNumber * ADMultiple);
}

void AdGetGoldPanel::GetGold(int goldNumber, Tool::DayKey key, const ChildData& side, CurrencyAniCtrl& award) {
  UIManager::SetTempCoins(goldNumber);
  // Must come before the cover is shown, because the countdown reads this use and its time when it
  // is enabled.
  Player::Instance().UseAds(key, Utils::GetCurrentTimeUnix());
  award.PlayCurrencyAni(side.image->Position());
  side.SetTipActive(true);
}

void AdGetGoldPanel::OnClickFree() { GetGold(goldBaseNumber, Tool::DayKey::GetGoldFree, childFree, *m_aniCtrl01); }

void AdGetGoldPanel::OnClickBtn() {
  childAD.SetLoadActive(true);
  s_adCoro.Start(this, kAdvertPatience, [this](bool watched) {
    // Runs for both outcomes; otherwise the button would stay locked after an advert that failed.
    childAD.SetLoadActive(false);
    if (!watched) return AlertTips::ShowTips(Global::GetLanguage(kNoAdvertText));
    ADSuccessEvent();
  });
}

void AdGetGoldPanel::ADSuccessEvent() {
  GetGold(goldBaseNumber * ADMultiple, Tool::DayKey::GetGoldAD, childAD, *m_aniCtrl02);
  corvane::KPTExt::LogRewardedAd(corvane::KPTExt::REWARDEDAD_TAG_Gold, corvane::RewardedAdType::MainGetGold);
}

void AdGetGoldPanel::Close() {
  Object().Destroy();
  UIBookMarkPanel::Create()->OnClickBtnTargetPractice();
}

// The shorter of the side's spacing and the time to midnight wins. With the last use at 10000, a
// spacing of 300 and the clock at 10100, the wait is 200. If midnight is only 120 away, the result
// is 120. With no uses left, it is midnight in any case.
int GoldOpenTimeController::SecondsToWait() {
  const int untilMidnight = Utils::GetRemainingTimeOfTheDay();
  const int usesLeft = Player::Instance().GetAdsDayUse(timerType, true);
  if (usesLeft < 1) return untilMidnight;
  const int usesMade = Tool::DayTool::DayPlayCountArray().at(timerType) - usesLeft;
  const int spacing = Tool::DayTool::GetSpaceTimeByDayKey(timerType, std::max(usesMade, 1));
  const int wait = Player::Instance().GetAdsDayTime(timerType) + spacing - Utils::GetCurrentTimeUnix();
  if (wait < untilMidnight) s_needReset = false;
  return std::min(wait, untilMidnight);
}

engine::Routine GoldOpenTimeController::daojishi() {
  int mLeftTime = SecondsToWait();
  co_await engine::EndOfFrame();
  // A wait of 1 or less, including a negative one when the spacing has long passed, skips the loop
  // and uncovers the button right away.
  while (--mLeftTime > 0) {
    expiredTime->text = corvane::Utils::ParseTimeSeconds(mLeftTime);
    co_await engine::RealSeconds(1);
  }
  Object().SetActive(false);
  // The enumerator's name is the message itself, so renaming FreeGold or AdGold would cut the link
  // to the panel's listeners.
  engine::Bus::Broadcast(engine::EnumName(eventType), true);
  if (s_needReset) Player::Instance().ResetAdDayCount();
}
