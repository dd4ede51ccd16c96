/*
 * Deals the cards of one draw, then flies them away and destroys the panel. OnInit creates all the
 * cards, which pay themselves as they are set up, and starts one staggered routine per card; the
 * last card reveals the title and its buttons. For three cards, an advert can double the payment
 * before they are collected. Both ways of collecting end in FlyAway, which tells the lottery panel
 * to refresh.
 */
#include "game/rewards/lottery/ui_get_lottery_reward.h"

#include "engine/base/random.h"
#include "engine/message/bus.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/button.h"
#include "engine/widget/layout.h"
#include "game/core/sound/sound_manager.h"
#include "game/rewards/lottery/lottery_reward_item.h"
#include "game/services/analytics/kpt_ext.h"

using engine::Routine;
using engine::Seconds;
using engine::Tween;
using Qel::Sound::SoundManager;

ENGINE_REGISTER(UIGetLotteryReward, OnClickBtnGet3, OnClickBtn3Ad, OnClickBtnGet10);

namespace {

constexpr float kFadeSeconds = 0.4f;
constexpr float kTenSpacing = 0.15f;

}  // namespace

void UIGetLotteryReward::OnInit(LotteryPanelContrl::LotteryType type, const LotteryPanelContrl::Rewards& rewards) {
  const bool three = type == LotteryPanelContrl::LotteryType::Lottery_3;
  const int count = LotteryPanelContrl::CardCount(type);
  (three ? goLottery3 : goLottery10)->SetActive(true);
  CreatLotteryRewardItems(three ? *goLotteryItem3 : *goLotteryItem10, count, rewards);
  // Started after all cards exist, because each routine looks its card up by index and compares it
  // with the last one.
  for (int i = 0; i < count; ++i) Start(three ? DealOneOfThree(i) : DealOneOfTen(i));
}

void UIGetLotteryReward::CreatLotteryRewardItems(const engine::SceneObject& original, int count,
                                                 const LotteryPanelContrl::Rewards& rewards) {
  for (int i = 0; i < count; ++i) {
    const auto card = original.Instantiate(original.Parent())->Get<LotteryRewardItem>();
    // A draw with nothing left to win arrives as an empty list, so every card becomes gold.
    i < std::ssize(rewards) ? card->OnInit(*rewards[i]) : card->InitByOther();
    mLotteryRewardItems.push_back(card);
  }
}

Routine UIGetLotteryReward::DealOneOfThree(int index) {
  constexpr float kSpacing = 0.2f;
  const auto card = mLotteryRewardItems[index];
  // The cards set off at 0, 0.2 and 0.4 seconds. Their flights take equally long, so the last card
  // in the list is also the last to land and may reveal the buttons.
  co_await Seconds(kSpacing * index);
  card->Object().SetPosition(lottery3StartPos->Position());
  co_await card->FlyIn(cardPosContent->ChildAt(index)->Position());
  if (card == mLotteryRewardItems.back()) goLotter3TitleBtn->SetActive(true);
}

Routine UIGetLotteryReward::DealOneOfTen(int index) {
  constexpr int kScrollingCard = 5;
  constexpr float kScrolledY = 85, kScrollSeconds = 0.2f;
  const auto card = mLotteryRewardItems[index];
  co_await Seconds(kTenSpacing * index);
  co_await card->OnShow();
  // The sixth card starts at 0.75 seconds and returns from OnShow about 0.35 later; the content
  // then scrolls to bring the later cards into view.
  if (index == kScrollingCard) Tween::MoveLocalY(lottery10Content, kScrolledY, kScrollSeconds);
  if (card == mLotteryRewardItems.back()) goLotter10TitleBtn->SetActive(true);
}

void UIGetLotteryReward::SetButtonsAnswer(bool answer) {
  btnLotteryGet3->interactable = btnLotteryAd3->interactable = answer;
}

// Both buttons are blocked while the advert is pending, so the cards cannot be collected before
// its answer arrives.
void UIGetLotteryReward::SetLoading(bool loading) {
  BtnLoading->SetActive(loading);
  adIcon->SetActive(!loading);
  SetButtonsAnswer(!loading);
}

void UIGetLotteryReward::OnClickBtn3Ad() {
  if (AdCor.IsPending()) return;
  SoundManager::Instance().Play("UI_BUTTON");
  SetLoading(true);
  AdCor.Start(this, LotteryPanelContrl::kAdvertPatience, [this](bool watched) {
    // Undone for either answer, so that after a failed advert the player can try again or collect.
    SetLoading(false);
    watched ? OnAdComplete() : LotteryPanelContrl::ShowNoAdvertTip();
  });
}

void UIGetLotteryReward::OnAdComplete() {
  // The collect button stays hidden until a card shows its doubled count. The advert button is not
  // brought back, so a draw is doubled once at most.
  btnLotteryGet3->Object().SetActive(false);
  btnLotteryAd3->Object().SetActive(false);
  SoundManager::Instance().Play("SE_BINGOBOARD");
  for (const auto& card : mLotteryRewardItems) {
    card->OnAdDouble({this, [this] { btnLotteryGet3->Object().SetActive(true); }});
  }
  corvane::KPTExt::LogRewardedAd(corvane::KPTExt::REWARDEDAD_TAG_LOTTERY_3, corvane::RewardedAdType::Lottry3AD);
}

void UIGetLotteryReward::OnClickBtnGet3() {
  SoundManager::Instance().Play("UI_BUTTON");
  goLotter3TitleBtn->SetActive(false);
  Start(CollectThree());
}

void UIGetLotteryReward::OnClickBtnGet10() {
  SoundManager::Instance().Play("UI_BUTTON");
  goLotter10TitleBtn->SetActive(false);
  Start(CollectTen());
}

Routine UIGetLotteryReward::CollectThree() {
  constexpr float kSpacing = 0.1f;
  co_await Tween::Alpha(goLottery3->ChildAt(0), 0, kFadeSeconds);
  co_await FlyAway(kSpacing);
}

Routine UIGetLotteryReward::CollectTen() {
  Tween::Alpha(goLottery10->ChildAt(0), 0, kFadeSeconds);
  // The swap to three cards happens while the content is fully transparent, so the player sees ten
  // fade out and a pile of three fade in.
  co_await Tween::Alpha(lottery10Content, 0, kFadeSeconds);
  StackFirstThree();
  co_await Tween::Alpha(lottery10Content, 1, kFadeSeconds);
  co_await FlyAway(kTenSpacing);
}

// Destroying the other seven cards costs the player nothing, since each was paid for when it was
// created.
void UIGetLotteryReward::StackFirstThree() {
  constexpr int kKept = 3;
  constexpr float kMostTilt = 30;
  // Switched off first, as the grid would otherwise put the cards back into its cells.
  lottery10Content->Get<engine::GridLayout>()->SetEnabled(false);
  for (; std::ssize(mLotteryRewardItems) > kKept; mLotteryRewardItems.pop_back()) {
    mLotteryRewardItems.back()->Object().Destroy();
  }
  for (const auto& card : mLotteryRewardItems) {
    card->Object().SetPosition(cardPosContent->ChildAt(1)->Position());
    card->Object().SetLocalEuler({0, 0, engine::Random::Range(-kMostTilt, kMostTilt)});
  }
}

Routine UIGetLotteryReward::FlyAway(float spacing) {
  engine::RoutineHandle lastFlight;
  for (const auto& card : mLotteryRewardItems) {
    lastFlight = Start(card->FlyOut(lotteryEndPos->Position()));
    co_await Seconds(spacing);
  }
  // The loop only spaces out the starts. Waiting for the last flight keeps the panel alive until
  // that card has arrived; the panel runs this routine, so it is destroyed at the very end.
  co_await lastFlight;
  engine::Bus::Broadcast(LotteryPanelContrl::kRefreshMessage);
  Object().Destroy();
}
