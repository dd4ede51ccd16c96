#include "game/rewards/tasks/task_manager.h"

#include "game/core/not_built.h"
#include "game/data/features/contrast_test.h"

TaskManager& TaskManager::Instance() {
  static TaskManager instance;
  return instance;
}

void TaskManager::UpdateTaskPrograss(TaskConditionType kind, int amount) {
  if (corvane::ContrastTest::IsOpenTask()) NotBuilt("TaskManager::UpdateTaskPrograss");
}
