/*
 * Draws the daily tasks, unlocks the main ones, advances both from game events and pays them.
 * Table rows describe the tasks, while their progress lives in shared records that the Player
 * holds. Game events enter through UpdateTaskPrograss, which prepares the lists on first use,
 * advances matching records and saves. A record that reaches its goal becomes claimable and queues
 * a tip, and FinishTask later pays it.
 */
#include "game/rewards/tasks/task_manager.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/message/bus.h"
#include "game/core/global.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/map/stars.h"
#include "game/rewards/tasks/task_over_tip_control.h"
#include "proto/PlayerInfo.pb.h"

using corvane::Player;
using corvane::TaskDefine;
using Qel::Data::PlayerProxy;
using enum TaskConditionType;

namespace {

TaskManager::Task NewTask(const TaskDefine& row) {
  auto task = std::make_shared<corvane::data::TaskData>();
  task->set_taskid(row.ID);
  task->set_taskstate(static_cast<int>(TaskState::TaskPrograss));
  task->set_taskpoint(row.TaskPoint);
  // ConditionParam2 is the goal. Progress is not set, so it starts at the protobuf default of 0.
  task->set_taskconditionnum(row.ConditionParam2);
  return task;
}

std::vector<const TaskDefine*> UnlockedRows(TaskTab tab, int curLevel) {
  std::vector<const TaskDefine*> rows;
  for (const TaskDefine& row : Tables().Task) {
    // The pointers lead into the table itself, so they hold only while the table stays loaded and
    // unmoved.
    if (TaskTab{row.TaskType} == tab && TaskManager::ShowTask(row, curLevel)) rows.push_back(&row);
  }
  return rows;
}

// What the amount means depends on the kind.
int ProgressOf(const TaskDefine& row, int amount) {
  switch (TaskConditionType{row.TaskCondition}) {
    case Kill:
    case HitHeart:
    case WeaponLevelUp:
    case PassLevel:
    case StarPassLevel:
    case CrownPassLevel:
    // Here the amount is an ID to match: a row with ConditionParam1 of 7 gains 1 for 7 and 0 for
    // 5. A parameter of 0 or less never matches.
    case HitAnimalPart: return row.ConditionParam1 > 0 && row.ConditionParam1 == amount;
    case GetGoldNum:
    case StarNum:
    case CrownNum:
    // Here the amount is itself the gain, such as the coins from one event.
    case UseGoldNum: return amount;
    case KillWithBullet: return row.ConditionParam2 >= amount;
    case HitHoney:
    case WatchRollerAD:
    case CostBullet:
    case OwnWeaponNum:
    case KillAnyone:
    case HitAnyoneHeart:
    case PassAnyLevel: return 1;
  }
  // Reached for a condition outside the cases above, which gains nothing.
  return 0;
}

}  // namespace

TaskManager& TaskManager::Instance() {
  static TaskManager instance;
  return instance;
}

bool TaskManager::IsOpenTask() {
  return corvane::ContrastTest::IsOpenTask() && PlayerProxy::Instance().maxlevel() >= OpenTaskLevel;
}

TaskManager::Totals TaskManager::CaculateCount() {
  Totals totals;
  for (const auto& [level, record] : PlayerProxy::Instance().levelMedalHelper) {
    const auto medal = static_cast<Qel::Data::ShootPhase>(record.Medal);
    totals.stars += StarsOf(medal);
    // The comparison adds 1 for a crown and 0 for any other medal.
    totals.crowns += medal == Qel::Data::ShootPhase::Crown;
  }
  return totals;
}

bool TaskManager::ShowTask(const TaskDefine& row, int curLevel) {
  // A parameter of 0 or less means no lock, whatever the unlock type says.
  if (row.UnlockParam1 <= 0) return true;
  switch (UnLockTaskType{row.UnlockTask}) {
    case UnLockTaskType::Level: return curLevel >= row.UnlockParam1;
    case UnLockTaskType::Gun: return Player::Instance().IsOwnWeapon(row.UnlockParam1);
    case UnLockTaskType::Task: return Player::Instance().IsMainTaskDone(row.UnlockParam1);
    default: return true;
  }
}

// Returns empty text for a parameter of 0 or less, a missing row or a kind that names no object,
// so the caller can still format its sentence.
std::string TaskManager::GetConditionParamStr(TaskConditionType kind, int param1) {
  if (param1 <= 0) return {};
  if (kind == PassLevel || kind == StarPassLevel || kind == CrownPassLevel) return std::to_string(param1);
  if (kind == Kill || kind == HitHeart || kind == HitAnimalPart) {
    if (const auto* target = Tables().GetTargetDataByID(param1)) return Global::GetLanguage(target->Describe);
  } else if (kind == WeaponLevelUp) {
    if (const auto* weapon = Tables().GetWeaponByid(param1)) return weapon->name;
  }
  return {};
}

std::string TaskManager::GetTaskConditionInfo(const TaskDefine& row) {
  // Translated texts must use {0} for the object's name and {1} for the goal.
  return engine::Format(Global::GetLanguage(row.TaskContent),
                        GetConditionParamStr(TaskConditionType{row.TaskCondition}, row.ConditionParam1),
                        row.ConditionParam2);
}

int TaskManager::GetTaskAwardMaxPoint() {
  // Relies on the table being sorted by rising points, so that its last row is the top.
  return Tables().TaskAward.empty() ? 0 : Tables().TaskAward.back().ExchangePoint;
}

bool TaskManager::TaskComparer(const Task& a, const Task& b) {
  // Relies on the numeric order of the TaskState values. Within one state, 30 points come before
  // 10. The strict comparison makes equal tasks tie, as sorting requires.
  return std::pair(a->taskstate(), a->taskpoint()) > std::pair(b->taskstate(), b->taskpoint());
}

TaskManager::Tasks TaskManager::GetDailyTask(int curLevel) {
  Player& player = Player::Instance();
  if (player.IsDailyTaskOverTime()) player.RefreshDailyTask(RefreshDailyTask(curLevel));
  return player.GetDailyTaskData();
}

// Groups the unlocked rows by condition, then draws three groups and one row from each, so no two
// tasks of a day share a condition.
TaskManager::Tasks TaskManager::RefreshDailyTask(int curLevel) {
  std::vector<std::vector<const TaskDefine*>> kinds;
  for (const TaskDefine* row : UnlockedRows(TaskTab::Daily, curLevel)) {
    // Reading rows[0] is sound because a new group receives its first row in this same step.
    const auto kind = std::ranges::find(kinds, row->TaskCondition, [](auto& rows) { return rows[0]->TaskCondition; });
    (kind == kinds.end() ? kinds.emplace_back() : *kind).push_back(row);
  }
  Tasks drawn;
  // With fewer than three conditions the day gets no tasks at all. Five rows that cover only two
  // conditions give an empty list, and the loop below would otherwise run out of groups.
  if (std::ssize(kinds) < TaskDailyMaxNum) return drawn;
  while (std::ssize(drawn) < TaskDailyMaxNum) {
    // Groups are drawn evenly whatever their size, so a row in a group of one comes up more often
    // than a row in a group of six.
    const auto kind = kinds.begin() + engine::Random::Range(0, kinds.size());
    drawn.push_back(NewTask(*kind->at(engine::Random::Range(0, kind->size()))));
    kinds.erase(kind);
  }
  return drawn;
}

TaskManager::Tasks TaskManager::GetMainTask(int curLevel) {
  Tasks unlocked;
  for (const TaskDefine* row : UnlockedRows(TaskTab::Main, curLevel)) unlocked.push_back(NewTask(*row));
  Player::Instance().RefreshMainTask(unlocked);
  // Read back from the player, because the records built above all start without progress.
  return Player::Instance().GetMainTaskData();
}

bool TaskManager::FinishTask(int taskID) {
  const TaskDefine* row = Tables().GetTaskByID(taskID);
  if (!row) return false;
  Player& player = Player::Instance();
  player.FinishTask(taskID, TaskTab{row->TaskType});
  player.AddTaskPoint(row->TaskPoint);
  player.SetDollars(player.Dollars() + row->TaskReward, "TaskRewardEvent");
  // Sent after the task and its points are stored, so the tabs read the new state.
  engine::Bus::Broadcast("RefreshTaskRedPoint");
  return true;
}

void TaskManager::Init(int curLevel) {
  if (!IsOpenTask()) return;
  // Set only once tasks are open. An earlier call leaves it false, so a later event tries again.
  initialised = true;
  GetDailyTask(curLevel);
  GetMainTask(curLevel);
}

void TaskManager::UpdateTaskPrograss(TaskConditionType kind, int amount) {
  if (!IsOpenTask()) return;
  // Events can arrive before anything has prepared the lists.
  if (!initialised) Init(PlayerProxy::Instance().maxlevel());
  Player& player = Player::Instance();
  UpdateTaskPrograss(player.GetDailyTaskData(), kind, amount);
  UpdateTaskPrograss(player.GetMainTaskData(), kind, amount);
  player.SaveInfo();
}

void TaskManager::UpdateTaskPrograss(const Tasks& tasks, TaskConditionType kind, int amount) {
  for (const Task& task : tasks) {
    // Claimable and finished tasks are skipped, so a task announces its completion once.
    if (TaskState{task->taskstate()} != TaskState::TaskPrograss) continue;
    const TaskDefine* row = Tables().GetTaskByID(task->taskid());
    if (!row || TaskConditionType{row->TaskCondition} != kind) continue;
    const int missing = task->taskconditionnum() - task->taskprograssnum();
    // Progress stops at the goal. At 8 of 10 an amount of 5 gains only the missing 2 and completes
    // the task, while an amount of 1 gives 9 and leaves it running.
    const int gained = std::min(ProgressOf(*row, amount), missing);
    task->set_taskprograssnum(task->taskprograssnum() + gained);
    if (gained < missing) continue;
    task->set_taskstate(static_cast<int>(TaskState::TaskCanFinish));
    TaskOverTipControl::Instance().AddTip(
        engine::Format(Global::GetLanguage(TaskCompleteTextID), GetTaskConditionInfo(*row)));
  }
}
