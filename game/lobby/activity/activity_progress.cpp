/*
 * Drives the activity's bar from the saved record and decides when the map's sequence may go on.
 * AddCount writes the points and starts a fill that OnFrame advances; a full bar plays the
 * reward's clip, PayReward pays it, and StartNextActivity brings in the next stage, whose bar
 * fills in turn with the points carried over. These steps share one countdown, s_countDown, which
 * a new wait restarts, so the sequence holds while steps keep following. A weapon reward stops the
 * countdown, and its panel calls StartNextActivity later.
 */
#include "game/lobby/activity/activity_progress.h"

#include "engine/animation/clip_player.h"
#include "engine/base/format.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/lobby/activity/activity_reward_panel.h"
#include "game/lobby/activity/activity_rewards.h"
#include "game/lobby/sequence/main_map_show_controller.h"
#include "game/ui/framework/ludra_utils.h"

ENGINE_REGISTER(ActivityProgress);

namespace {

// How long the sequence waits for each thing that the bar does, unless the bar goes on to another.
constexpr float kFillSeconds = 1.5f;
constexpr float kCollectSeconds = 4;
constexpr float kAppearSeconds = 2;

LevelRecoveryRecordClass& Record() { return GlobalDataSource::Instance().LevelRecoveryRecordClass(); }

float FillOf(int points) {
  // maxCount is 0 while there is no stage, hence the floor of 1 under the division; a surplus such
  // as 7 of 5 points gives a full bar, 1.
  return std::min(static_cast<float>(points) / static_cast<float>(std::max(Record().GetProgress().maxCount, 1)), 1.0f);
}

void MoveSequenceOn() { BattleDataSource::Instance().MainMapShowController().Play(); }

}  // namespace

void ActivityProgress::OnFirstFrame() {
  if (!Record().HasData(true)) return Object().SetActive(false);
  const BattleDataSource& battle = BattleDataSource::Instance();
  const bool trophyIsComing = battle.isLevelEnd && battle.cacheStarOffset == BattleDataSource::kNewCrown;
  ShowProgress(std::max(Record().GetProgress().currentCount - (trophyIsComing ? 1 : 0), 0));
  CheckTimer();
  CreatRewardUI();
}

void ActivityProgress::OnFrame() {
  if (updateTimer) UpdateCountDown();
  if (s_isUpdateProgress) UpdateProgressShow();
}

void ActivityProgress::CheckTimer() {
  // A negative length means no time limit, so the countdown and its label stay off.
  updateTimer = Record().timeLength >= 0;
  timeText->text.clear();
  timeText->Object().Parent()->SetActive(updateTimer);
}

void ActivityProgress::UpdateCountDown() {
  const int remaining = Record().timeLength - Record().ElapsedSeconds();
  timeText->text = Ludra::Utils::TimeFormat(std::max(remaining, 0));
  if (remaining > 0) return;
  // Turned off before the reset, so that the next frame does not reset again.
  updateTimer = false;
  ResetCurrentActivity();
}

void ActivityProgress::ResetCurrentActivity() {
  Record().InitData(true);
  if (Record().IsError()) return Object().SetActive(false);
  SetProgressData(0);
  RemoveRewardUI();
  CreatRewardUI();
}

void ActivityProgress::ShowProgress(int points) {
  progressImg->fillAmount = FillOf(points);
  progressText->text = engine::Format("（{0}/{1}）", points, Record().GetProgress().maxCount);
}

void ActivityProgress::ShowFill(float fill) {
  // Keeps a fill that stands for a whole number of points from reading as one less.
  constexpr float kRoundingSlack = 0.001f;
  const int needCount = Record().GetProgress().maxCount;
  progressImg->fillAmount = fill;
  // The cast drops the fraction: half of 5 points is 2.5 and reads as 2.
  progressText->text =
      engine::Format("（{0}/{1}）", static_cast<int>(fill * static_cast<float>(needCount) + kRoundingSlack), needCount);
}

void ActivityProgress::SetProgressData(float fill) {
  ShowFill(fill);
  s_isUpdateProgress = true;
}

void ActivityProgress::UpdateProgressShow() {
  const auto [currentCount, needCount] = Record().GetProgress();
  const float target = FillOf(currentCount);
  // At the default speed of 1 a frame of 0.02 seconds adds 0.02, so even an empty bar fills in
  // about a second, inside kFillSeconds.
  if (progressImg->fillAmount < target) {
    return ShowFill(std::min(progressImg->fillAmount + s_fillChangeSpeed * engine::Time::Delta(), target));
  }
  s_isUpdateProgress = false;
  if (currentCount >= needCount) OverReward();
}

void ActivityProgress::ShowCountText(int count) {
  s_countText->text = engine::Format("+{0}", count);
  s_countTextAnimation->Play();
}

void ActivityProgress::AddCount(int count) {
  Record().AddCount(count);
  // Starts from the fill on screen, not from the record, so a running fill goes on without a jump.
  SetProgressData(progressImg->fillAmount);
  ResetProgressUpdateOverTimer(kFillSeconds);
}

void ActivityProgress::CreatRewardUI() {
  const auto rewards = Record().GetRewardList();
  s_rewardUI = rewards.empty() ? nullptr : MainUIRewardUIClassBase::Of(rewards.front(), rewardPanel);
  if (s_rewardUI) s_rewardUI->ShowIn(s_rewardUIRoot);
}

void ActivityProgress::RemoveRewardUI() {
  if (const auto icon = std::exchange(s_rewardUI, nullptr)) icon->Remove();
}

void ActivityProgress::OverReward() {
  if (s_rewardUI) s_rewardUI->PlayGetClip({this, [this] { PayReward(); }});
  ResetProgressUpdateOverTimer(kCollectSeconds);
}

void ActivityProgress::PayReward() {
  // This copy keeps the reward alive, since RemoveRewardUI empties the member before Apply runs.
  const auto reward = s_rewardUI;
  RemoveRewardUI();
  const bool panelGoesOn = reward->Apply();
  // The sequence must wait for the tap on the panel, however long that takes.
  if (panelGoesOn) return s_countDown.Cancel();
  StartNextActivity();
}

void ActivityProgress::StartNextActivity() {
  Record().OverOnce();
  if (Record().IsError()) {
    Object().SetActive(false);
    // Without this the countdown would move the sequence a second time.
    s_countDown.Cancel();
    return MoveSequenceOn();
  }
  ResetProgressUpdateOverTimer(kAppearSeconds);
  CreatRewardUI();
  if (!s_rewardUI) return;
  s_rewardUI->PlayAppearClip({this, [this] {
                                CheckTimer();
                                // The new bar fills from zero to the carried points, which may
                                // complete this stage too and pay again.
                                SetProgressData(0);
                                ResetProgressUpdateOverTimer(kFillSeconds);
                              }});
}

void ActivityProgress::ResetProgressUpdateOverTimer(float seconds) {
  constexpr float kTimerInterval = 0.2f;
  s_countDown.Start(Object(), seconds, kTimerInterval, {nullptr, &MoveSequenceOn});
}
