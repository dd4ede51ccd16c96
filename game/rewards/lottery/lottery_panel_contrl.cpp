/*
 * Sells lottery draws for dollars or an advert and opens the panel that deals them. A click sets
 * curType, from which Price and CardCount follow, and OnClickConfirmPanelGet takes the price,
 * draws the rows and spawns UIGetLotteryReward. The advert button joins at that last step with
 * isAd set, so its draw costs nothing. Fragments are credited later by the spawned cards, so the
 * balance labels are redrawn when kRefreshMessage arrives.
 */
#include "game/rewards/lottery/lottery_panel_contrl.h"

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/message/bus.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/corvane_utils.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/shell/ui_book_mark_panel.h"
#include "game/rewards/lottery/ui_get_lottery_reward.h"
#include "game/services/analytics/kpt_ext.h"
#include "game/ui/kit/language_label.h"
#include "game/ui/toasts/alert_tips.h"

using corvane::Player;
using corvane::RewardDatasDefine;

ENGINE_REGISTER(LotteryPanelContrl, OnClickLottery, OnClickTip, CloseTip, OnClickClose);
ENGINE_REGISTER(LotteryBtnContrl, OnClickAd);

namespace {

// True while the player holds fewer fragments of the row's weapon or equipment than its maximum. A
// row of another type, or one whose id is not in the tables, leaves the pointer null and counts as
// not lacking, so drawn rows have an entry that can be looked up.
bool LacksFragments(const RewardDatasDefine& row) {
  using enum GlobalTypes::LotteryRewardType;
  const GlobalTypes::LotteryRewardType type{row.RewardType};
  if (type == WeaponFragment) {
    const auto* weapon = Tables().GetWeaponByid(row.RewardID);
    return weapon && Player::Instance().GetFragmentCounts(row.RewardID) < weapon->maxFragmentCount;
  }
  const auto* equipment = type == MateFragment ? Tables().GetMateEquipmentByID(row.RewardID) : nullptr;
  return equipment && Player::Instance().GetEquipmentFragments(row.RewardID) < equipment->maxFragmentCount;
}

}  // namespace

LotteryPanelContrl::Rewards LotteryPanelContrl::GetValidRewardDatas() {
  Rewards rows;
  for (const RewardDatasDefine& row : Tables().RewardDatas) {
    if (LacksFragments(row)) rows.push_back(&row);
  }
  return rows;
}

int LotteryPanelContrl::GetAllWeight(const Rewards& rows) {
  int total = 0;
  for (const RewardDatasDefine* row : rows) total += row->RewardWeights;
  return total;
}

// The candidates are fixed before the first draw, so one row can come up several times. With no
// candidates the inner loop has nothing to take and the result stays empty, which the reward panel
// fills with gold cards.
LotteryPanelContrl::Rewards LotteryPanelContrl::GetRewardsInfo(int count) {
  const Rewards candidates = GetValidRewardDatas();
  Rewards drawn;
  for (int i = 0; i < count; ++i) {
    // Walks the rows, taking each weight off the roll until nothing is left of it. With weights
    // 10, 20 and 30, a roll of 25 becomes 15 after the first row and -5 after the second, so the
    // second is drawn.
    int roll = engine::Random::Range(0, GetAllWeight(candidates));
    for (const RewardDatasDefine* row : candidates) {
      roll -= row->RewardWeights;
      if (roll > 0) continue;
      drawn.push_back(row);
      break;
    }
  }
  return drawn;
}

void LotteryPanelContrl::ShowNoAdvertTip() {
  AlertTips::ShowTips(Global::isCnVersion ? "无法获取广告" : Translated("PLEASE TRY AGAIN LATER"));
}

void LotteryPanelContrl::OnCreate() {
  // The reward panel broadcasts this once its cards have flown away, by which time they have
  // already changed the balance.
  engine::Bus::ListenPermanently(kRefreshMessage, this, [this] { RefreshDollarAndTalent(); });
}

void LotteryPanelContrl::OnFirstFrame() {
  RefreshDollarAndTalent();
  price3->text = std::to_string(lottery3Gold);
  price10->text = std::to_string(lottery10Gold);
}

void LotteryPanelContrl::RefreshDollarAndTalent() {
  textDollars->text = Global::CurrencyScaleConversion(Player::Instance().Dollars());
  textTalents->text = std::to_string(Player::Instance().GetTalentPoint());
}

void LotteryPanelContrl::OnClickLottery(LotteryType type) {
  Qel::Sound::PlayClick();
  // Cancelled before curType changes, since the advert's callback would set curType to Lottery_10
  // and open a draw of its own.
  lotteryBtnContrl->CanelAdRequset();
  curType = type;
  // Price reads curType, so the type has to be set first. With 1400 dollars a draw of three, at
  // 1500, stops here and nothing is taken.
  if (Player::Instance().Dollars() < Price()) return AlertTips::ShowTips(Translated("Gold Shortage!"), engine::Vec3(1));
  OnClickConfirmPanelGet(false);
}

void LotteryPanelContrl::OnClickConfirmPanelGet(bool isAd) {
  if (curType == LotteryType::None) return;
  if (!isAd) {
    Player::Instance().SetDollars(Player::Instance().Dollars() - Price(), "lottery ad gold");
    RefreshDollarAndTalent();
  }
  engine::Spawn("Prefabs/UI/UIGetLotteryReward", &Object())
      ->Get<UIGetLotteryReward>()
      ->OnInit(curType, GetRewardsInfo(CardCount(curType)));
}

void LotteryPanelContrl::OnClickTip(LotteryType type) {
  Qel::Sound::PlayClick();
  // The lines are instantiated on the first opening and kept, because listing again would add
  // every row a second time.
  if (!std::exchange(isInit, true)) ListOdds();
  goTip->SetActive(true);
  goTipContent->SetPosition((type == LotteryType::Lottery_3 ? btnTip3 : btnTip10)->Position());
}

void LotteryPanelContrl::ListOdds() {
  Rewards rows;
  for (const RewardDatasDefine& row : Tables().RewardDatas) rows.push_back(&row);
  // At least 1, so that a table whose weights sum to zero does not divide by zero. A weight of 25
  // in a total of 200 shows as 12.50%.
  const int total = std::max(GetAllWeight(rows), 1);
  for (const RewardDatasDefine* row : rows) {
    const auto line = goTipItem->Instantiate(goTipItem->Parent());
    line->ChildAt(0)->Get<engine::Text>()->text = Translated(row->Name);
    line->ChildAt(1)->Get<engine::Text>()->text = fmt::format("{:.2f}%", row->RewardWeights * 100.0f / total);
    line->SetActive(true);
  }
}

void LotteryPanelContrl::OnClickClose() {
  Qel::Sound::PlayClick();
  lotteryBtnContrl->CanelAdRequset();
  UIBookMarkPanel::Create()->OnClickBtnTargetPractice();
  Object().Destroy();
}

// Zero or less means that the advert draw is available. With the default interval of 43200 and a
// draw 3600 seconds ago, 39600 are left.
int LotteryBtnContrl::SecondsLeft() const {
  return static_cast<int>(interval) - (corvane::Utils::timestamp() - Player::Instance().GetLastLottery10Time());
}

// Runs every frame and derives the whole state anew, so a finished countdown or an answered advert
// needs no event of its own. A running countdown hides the advert icon, and so does a pending
// request.
void LotteryBtnContrl::CheckBtnState() {
  const int left = SecondsLeft();
  goCountDown->SetActive(left > 0);
  goLoadoing->SetActive(AdCor.IsPending());
  goAdIcon->SetActive(left <= 0 && !AdCor.IsPending());
  // 39600 seconds show as 11:00:00.
  if (left > 0) countDownText->text = fmt::format("{:02}:{:02}:{:02}", left / 3600 % 60, left / 60 % 60, left % 60);
}

void LotteryBtnContrl::OnClickAd() {
  if (SecondsLeft() > 0 || AdCor.IsPending()) return;
  AdCor.Start(this, LotteryPanelContrl::kAdvertPatience,
              [this](bool watched) { watched ? OnAdComplete() : LotteryPanelContrl::ShowNoAdvertTip(); });
}

void LotteryBtnContrl::OnAdComplete() {
  // Restarts the countdown before the draw opens. curType must also be set before
  // OnClickConfirmPanelGet, which returns at once on None and takes the number of cards from it.
  Player::Instance().SetLottery10Time(corvane::Utils::timestamp());
  lotteryPanelContrl->curType = LotteryPanelContrl::LotteryType::Lottery_10;
  lotteryPanelContrl->OnClickConfirmPanelGet(true);
  corvane::KPTExt::LogRewardedAd(corvane::KPTExt::REWARDEDAD_TAG_LOTTERY_10, corvane::RewardedAdType::Lottry10AD);
}
