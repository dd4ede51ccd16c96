#include "game/rewards/tasks/task_manager.h"

#include "game/core/local_data/player_proxy.h"
#include "game/core/not_built.h"
#include "game/data/features/contrast_test.h"

TaskManager& TaskManager::Instance() {
  static TaskManager instance;
  return instance;
}

bool TaskManager::IsOpenTask() {
  constexpr int kOpenLevel = 3;
  return corvane::ContrastTest::IsOpenTask() && Qel::Data::PlayerProxy::Instance().maxlevel() >= kOpenLevel;
}

TaskManager::Totals TaskManager::CaculateCount() {
  if (IsOpenTask()) NotBuilt("TaskManager::CaculateCount");
  return {};
}

void TaskManager::Init(int curLevel) {
  if (IsOpenTask()) NotBuilt("TaskManager::Init");
}

void TaskManager::UpdateTaskPrograss(TaskConditionType kind, int amount) {
  if (corvane::ContrastTest::IsOpenTask()) NotBuilt("TaskManager::UpdateTaskPrograss");
}
