#pragma once

#include "game/rewards/tasks/task_types.h"

/// The daily and main tasks.
class TaskManager {
 public:
  static TaskManager& Instance();

  /// Advances the running tasks of that kind.
  void UpdateTaskPrograss(TaskConditionType kind, int amount);
};
