#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/types/task_types.h"

namespace corvane {
struct TaskDefine;
namespace data {
class TaskData;
}
}  // namespace corvane

/// The daily and main tasks. Their records live in the save, which replaces the daily ones, so none is kept here.
class TaskManager {
 public:
  using Task = std::shared_ptr<corvane::data::TaskData>;
  using Tasks = std::vector<Task>;

  enum class UnLockTaskType { None, Level, Gun, Task };
  enum class TaskAwardExchangeType { Gold, Weapon };

  struct Totals {
    int crowns = 0, stars = 0;
  };

  static constexpr int OpenTaskLevel = 3;
  static constexpr int TaskDailyMaxNum = 3;
  static constexpr int TaskCompleteTextID = 80006;

  static TaskManager& Instance();

  static bool IsOpenTask();
  /// Over all levels' medals.
  static Totals CaculateCount();
  /// Whether the row is unlocked.
  static bool ShowTask(const corvane::TaskDefine& row, int curLevel);
  /// Names the object of a goal: a level, a target or a weapon.
  static std::string GetConditionParamStr(TaskConditionType kind, int param1);
  static std::string GetTaskConditionInfo(const corvane::TaskDefine& row);
  /// The top of the point track.
  static int GetTaskAwardMaxPoint();
  /// Claimable before running before claimed, and then by falling points.
  static bool TaskComparer(const Task& a, const Task& b);

  /// Draws new ones first when a day has begun.
  static Tasks GetDailyTask(int curLevel);
  /// Adds the newly unlocked ones first.
  static Tasks GetMainTask(int curLevel);
  /// Pays a task, whatever its state. False when it has no row.
  static bool FinishTask(int taskID);

  /// Refreshes the lists of tasks for the highest passed level.
  void Init(int curLevel);
  /// Advances the running tasks of that kind.
  void UpdateTaskPrograss(TaskConditionType kind, int amount);

 private:
  static Tasks RefreshDailyTask(int curLevel);
  static void UpdateTaskPrograss(const Tasks& tasks, TaskConditionType kind, int amount);

  bool initialised = false;
};
