/*
 * Fills the tabs, task rows and award cells of the task panel and reacts to taps on them. The
 * cells hold no reference to the panel: they broadcast messages that it listens for, to switch the
 * list, refresh it, show an award or close. InitData must run before a cell is used, because it
 * stores the table row that the other methods read. Payment of a task goes through TaskManager,
 * while an award cell grants its own prize and records it in the player's save.
 */
#include "game/rewards/tasks/task_cells.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/message/bus.h"
#include "engine/render/sprite.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/slider.h"
#include "engine/widget/text.h"
#include "game/core/game.h"
#include "game/core/global.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/save/player.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/entry/pre_level_panel.h"
#include "game/lobby/shell/stab_close.h"
#include "game/rewards/draw/draw_widgets.h"
#include "game/rewards/tasks/task_manager.h"
#include "game/ui/toasts/alert_tips.h"
#include "proto/PlayerInfo.pb.h"

using corvane::Player;
using engine::Bus;
using Qel::Sound::SoundManager;
using AwardType = TaskManager::TaskAwardExchangeType;

ENGINE_REGISTER(SubTabCtrl, OnClick);
ENGINE_REGISTER(TaskCellCtrl, OnTaskEnter, OnTaskFinish);
ENGINE_REGISTER(TaskAwardCellCtrl);

namespace {

constexpr int kLastLevel = 500;
constexpr int kPointsGainedText = 80014;
constexpr int kLevelLockedText = 80024;

// With 7 levels passed this is 8, the highest level that may be played.
int FirstUnpassedLevel() { return Qel::Data::PlayerProxy::Instance().maxlevel() + 1; }

// An ID without a level row counts as having no animal, so the searches below can step over gaps
// in the table.
bool LevelHasAnimal(int levelID, int animalID) {
  const corvane::LevelDefine* level = Tables().GetLevelByID(levelID);
  return level && std::ranges::count(level->assignBeast, animalID) > 0;
}

}  // namespace

void SubTabCtrl::OnCreate() {
  Bus::ListenPermanently("RefreshTaskRedPoint", this, [this] { RefreshRedPoint(); });
  // The dot stays hidden until OnFirstFrame sets its real state. After that the message keeps it
  // current.
  mRedPoint->SetActive(false);
}

void SubTabCtrl::RefreshRedPoint() {
  const Player& player = Player::Instance();
  mRedPoint->SetActive(tabType == TaskTab::Daily ? player.IsDailyTaskRedPoint() : player.IsMainTaskRedPoint());
}

void SubTabCtrl::OnClick() {
  // A tap on the open tab would replay the sound and rebuild the list. ChoiceTab has no such
  // check, so the panel can call it directly for its first tab.
  if (mIsChoice) return;
  SoundManager::Instance().Play("UI_BUTTON");
  ChoiceTab();
}

void SubTabCtrl::ChoiceTab() {
  // mAllTabs has to include this tab too, since its own mIsChoice is set nowhere else.
  for (const auto& tab : mAllTabs) tab->ShowChosen(tab->tabType == tabType);
  Bus::Broadcast("TaskChoiceTab", tabType);
}

void SubTabCtrl::ShowChosen(bool chosen) {
  mIsChoice = chosen;
  mChoice->SetActive(chosen);
  mNormal->SetActive(!chosen);
}

// Searches down from the first unpassed level, then up from it. With 10 levels passed and the
// animal on 4, 9 and 12, the result is 9. If it is on 12 alone, the result is 12, which GotoLevel
// answers with the locked tip.
int TaskCellCtrl::LookupLevelID(int animalID) {
  for (int level = FirstUnpassedLevel(); level >= 1; --level) {
    if (LevelHasAnimal(level, animalID)) return level;
  }
  for (int level = FirstUnpassedLevel(); level < kLastLevel; ++level) {
    if (LevelHasAnimal(level, animalID)) return level;
  }
  return 0;
}

// With 12 levels passed this gives 13. With all 500 passed it stays at 500 instead of 501.
int TaskCellCtrl::GetNextLevelID() { return std::min(FirstUnpassedLevel(), kLastLevel); }

void TaskCellCtrl::OfferLevel(int levelID) {
  constexpr float kDelay = 0.8f;
  const auto stage = StageWrapperData::OfLevel(levelID);
  if (!stage->challengeData) return;
  // The lambda captures the stage and nothing of the cell, because the cell is usually back in the
  // pool when the delay ends.
  engine::Tween::Delay(nullptr, kDelay, [stage] { PreLevelPanel::Open(stage, StandardStartWorker()); });
}

void TaskCellCtrl::InitData(const corvane::data::TaskData& record, const corvane::TaskDefine& row) {
  const TaskState state{record.taskstate()};
  const bool daily = TaskTab{row.TaskType} == TaskTab::Daily;
  const int goal = record.taskconditionnum();
  // Keeps the address, so the row must come from the loaded tables and not from a temporary.
  mData = &row;
  mCanGetReward = state == TaskState::TaskCanFinish;
  mTaskContent->text = TaskManager::GetTaskConditionInfo(row);
  mTaskPoint->text = std::to_string(record.taskpoint());
  mTaskPrograss->text = engine::Format("{0}/{1}", record.taskprograssnum(), goal);
  // A claimable task shows a full bar whatever its numbers. Otherwise 3 of 12 gives 0.25, and the
  // lower limit of 1 prevents a division by zero.
  mPrograssSlider->SetValue(mCanGetReward ? 1 : static_cast<float>(record.taskprograssnum()) / std::max(goal, 1));
  mGoldNum->text = daily ? std::to_string(row.TaskReward) : "";
  mGoldIcon->SetActive(daily);
  mOk->SetActive(!daily);
  HandleBtnState(state);
}

void TaskCellCtrl::HandleBtnState(TaskState state) {
  // LeavePanel switches this button off, and a pooled cell would otherwise come back with a dead
  // button.
  mBtnTaskEnter->interactable = true;
  mBtnTaskEnter->Object().SetActive(state == TaskState::TaskPrograss);
  mBtnTaskFinish->Object().SetActive(state == TaskState::TaskCanFinish);
  mTaskDone->SetActive(state == TaskState::TaskDone);
}

void TaskCellCtrl::OnTaskFinish() {
  // The exchange clears the claim flag at the first tap, so a second tap cannot pay again. This
  // matters because FinishTask does not check the task's state.
  if (!mData || !std::exchange(mCanGetReward, false)) return;
  AlertTips::ShowTips(engine::Format(Global::GetLanguage(kPointsGainedText), mData->TaskPoint));
  SoundManager::Instance().Play("UI_LEVELUP");
  // Keep the broadcast last: the panel answers it by returning its task cells to the pool, this
  // one included.
  if (TaskManager::FinishTask(mData->ID)) Bus::Broadcast("RefreshTask", TaskTab{mData->TaskType});
}

void TaskCellCtrl::OnTaskEnter() {
  using enum TaskConditionType;
  if (!mData) return;
  SoundManager::Instance().Play("UI_BUTTON");
  switch (TaskConditionType{mData->TaskCondition}) {
    case Kill:
    case HitHeart:
    case KillWithBullet:
    case HitAnimalPart:
      // These goals name an animal, so a level that has it must be found first. When there is
      // none, the tap does nothing more.
      if (const int level = LookupLevelID(mData->ConditionParam1); level > 0) GotoLevel(level);
      return;
    case HitHoney:
    case PassLevel:
    case StarPassLevel:
    // Here the parameter is itself the level number.
    case CrownPassLevel: return GotoLevel(mData->ConditionParam1);
    case WeaponLevelUp:
    case UseGoldNum:
    case OwnWeaponNum:
      // These goals are met with weapons and coins, so the player is sent to the weapon page and
      // no level is offered.
      LeavePanel();
      if (StabClose::single) StabClose::single->OnClickWeapon();
      return;
    // Goals tied to no place, such as GetGoldNum or CostBullet, lead to the next level.
    default: return GotoLevel(GetNextLevelID());
  }
}

void TaskCellCtrl::LeavePanel() {
  mBtnTaskEnter->interactable = false;
  Bus::Broadcast("CloseTaskPanel");
}

void TaskCellCtrl::GotoLevel(int levelID) {
  // With 7 levels passed, level 8 opens, while level 9 shows the tip and leaves the panel open.
  if (levelID > FirstUnpassedLevel()) {
    return AlertTips::ShowTips(engine::Format(Global::GetLanguage(kLevelLockedText), levelID));
  }
  // The panel's handler pools this cell, so the lines after it use only the parameter and statics.
  LeavePanel();
  if (StabClose::single) StabClose::single->OnClickMain();
  OfferLevel(levelID);
}

// The exchange type decides which parameter counts: gold takes its amount from ExchangeParam2, a
// weapon its ID from ExchangeParam1.
void TaskAwardCellCtrl::InitData(const corvane::TaskAwardDefine& row, int state) {
  const bool gold = AwardType{row.ExchangeType} == AwardType::Gold;
  mAwardData = &row;
  mGoldIcon->SetActive(gold);
  mGoldNum->text = gold ? engine::Format("X{0}", row.ExchangeParam2) : "";
  mGunIcon->Object().SetActive(!gold);
  if (!gold) mGunIcon->sprite = WeaponDiagram(row.ExchangeParam1);
  mPointNum->text = std::to_string(row.ExchangePoint);
  ShowClaimed(state > 0);
}

int TaskAwardCellCtrl::GetAwardID() const { return mAwardData ? mAwardData->ID : 0; }

void TaskAwardCellCtrl::ShowClaimed(bool claimed) {
  mMask->SetActive(claimed);
  mMaskOk->SetActive(claimed);
}

void TaskAwardCellCtrl::RefreshAwardState() {
  constexpr float kShowDelay = 0.5f;
  Player& player = Player::Instance();
  const corvane::TaskAwardDefine& award = *mAwardData;
  // State 0 means not yet claimed. Needs InitData first, as the row pointer is used unchecked.
  if (player.GetTaskAwardState(award.ID) != 0 || player.GetTaskSumPoint() < award.ExchangePoint) return;
  ShowClaimed(true);
  if (AwardType{award.ExchangeType} == AwardType::Weapon) {
    player.SetWeaponOwn(award.ExchangeParam1);
    player.SetWeaponInUse(award.ExchangeParam1);
  } else if (AwardType{award.ExchangeType} == AwardType::Gold) {
    // Gold is held as temporary coins, not added to the dollars. The panel has them handled when
    // it closes.
    UIManager::SetTempCoins(UIManager::TempCoins() + award.ExchangeParam2);
  }
  // Recorded before the delay, so another refresh within the half second grants nothing twice. If
  // OnDisable stops the delayed call, only the display is lost, not the prize.
  player.UpdateTaskAwardState(award.ID, 1);
  cor = corvane::Game::DelayedCall(
      this, [this] { Bus::Broadcast("OpenTaskAward", mAwardData, Object().Position()); }, kShowDelay);
}
