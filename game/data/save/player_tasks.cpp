/*
 * Stores daily and main tasks in two maps keyed by task id, together with the point total and the
 * award boxes. The two kinds refresh differently: daily tasks are replaced as a whole and stamped
 * with the day, while main tasks are merged so that progress survives. The list getters share the
 * stored task objects, so a change made through a returned list shows up in the record.
 */
#include <algorithm>

#include "game/core/utils/corvane_utils.h"
#include "game/data/save/entry_list.h"
#include "game/data/save/player.h"
#include "game/data/save/save_record.h"

namespace corvane {
namespace {

using Tasks = SharedMessages<data::TaskData>;

// Returns a reference into the record, so callers change the stored map directly. Any tab other
// than Daily means the main tasks.
Tasks& TasksOf(SaveRecord& record, TaskTab tab) {
  return tab == TaskTab::Daily ? record.taskDailyDict : record.taskMainDict;
}

// emplace leaves an existing id untouched, which protects the progress of main tasks on a refresh.
// RefreshDailyTask clears its map first because old entries would otherwise win over new ones.
void AddNew(Tasks& stored, const TaskList& tasks) {
  for (const auto& task : tasks) stored.emplace(task->taskid(), task);
}

TaskList ToList(const Tasks& stored) {
  TaskList list;
  for (const auto& [id, task] : stored) list.push_back(task);
  return list;
}

bool IsDone(const std::shared_ptr<data::TaskData>& task) { return TaskState{task->taskstate()} == TaskState::TaskDone; }

bool CanFinish(const std::shared_ptr<data::TaskData>& task) {
  return TaskState{task->taskstate()} == TaskState::TaskCanFinish;
}

}  // namespace

int Player::GetTaskSumPoint() const { return Info().tasksumpoint(); }

int Player::AddTaskPoint(int point) {
  // Zero and negative amounts are ignored, so the total can't be lowered here.
  if (point >= 1) {
    Info().set_tasksumpoint(GetTaskSumPoint() + point);
    SaveInfo();
  }
  return GetTaskSumPoint();
}

// Copies the progress number alone; the task state is not altered, an unknown id is ignored, and
// SaveInfo is not called.
void Player::UpdateTaskPrograss(const data::TaskData& td, TaskTab taskType) {
  if (const auto task = FindShared(TasksOf(*record, taskType), td.taskid())) {
    task->set_taskprograssnum(td.taskprograssnum());
  }
}

int Player::FinishTask(int taskID, TaskTab taskType) {
  // operator[] inserts a null pointer for an unknown id. It has to be filled at once, since IsDone
  // and CanFinish dereference stored tasks without a check.
  std::shared_ptr<data::TaskData>& task = TasksOf(*record, taskType)[taskID];
  if (!task) {
    task = std::make_shared<data::TaskData>();
    task->set_taskid(taskID);
  }
  task->set_taskstate(static_cast<int>(TaskState::TaskDone));
  // Progress is raised to the goal, so a task at 3 of 5 ends at 5. A task created just above has
  // no goal and stays at 0.
  task->set_taskprograssnum(task->taskconditionnum());
  SaveInfo();
  return GetTaskSumPoint();
}

void Player::RefreshDailyTask(const TaskList& tasks) {
  record->taskDailyDict.clear();
  AddNew(record->taskDailyDict, tasks);
  Info().set_taskdailyrefreshtime(Utils::timestampDay());
  SaveInfo();
}

void Player::RefreshMainTask(const TaskList& tasks) {
  AddNew(record->taskMainDict, tasks);
  SaveInfo();
}

TaskList Player::GetDailyTaskData() const { return ToList(record->taskDailyDict); }

TaskList Player::GetMainTaskData() const { return ToList(record->taskMainDict); }

bool Player::IsDailyTaskAllDone() const {
  const TaskList tasks = GetDailyTaskData();
  // all_of is true for an empty range, so without the first test a player with no daily tasks
  // would count as finished.
  return !tasks.empty() && std::ranges::all_of(tasks, IsDone);
}

bool Player::IsDailyTaskOverTime() const {
  const int refreshDay = Info().taskdailyrefreshtime();
  // Day 0 means the tasks were never drawn, which calls for a refresh just as a later day does.
  return refreshDay == 0 || Utils::timestampDay() > refreshDay;
}

bool Player::IsMainTaskDone(int taskID) const {
  const auto task = FindShared(record->taskMainDict, taskID);
  return task && IsDone(task);
}

bool Player::IsMainTaskRedPoint() const { return std::ranges::any_of(GetMainTaskData(), CanFinish); }

bool Player::IsDailyTaskRedPoint() const { return std::ranges::any_of(GetDailyTaskData(), CanFinish); }

// Asking for an unknown box creates it with state 0, so this getter can modify and save the
// record.
int Player::GetTaskAwardState(int boxID) {
  if (entries::SetIfAbsent(Info().mutable_taskawarddict(), boxID, 0)) SaveInfo();
  return entries::Get(Info().taskawarddict(), boxID, 0);
}

void Player::UpdateTaskAwardState(int boxID, int state) {
  entries::Set(Info().mutable_taskawarddict(), boxID, state);
  SaveInfo();
}

}  // namespace corvane
