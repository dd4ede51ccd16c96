#pragma once

#include "game/rewards/tasks/task_types.h"

/// The daily and main tasks.
class TaskManager {
 public:
  static TaskManager& Instance();

  struct Totals {
    int crowns = 0, stars = 0;
  };

  static bool IsOpenTask();
  /// Over all levels' medals.
  static Totals CaculateCount();
  /// Refreshes the lists of tasks for the highest passed level.
  void Init(int curLevel);
  /// Advances the running tasks of that kind.
  void UpdateTaskPrograss(TaskConditionType kind, int amount);
};
