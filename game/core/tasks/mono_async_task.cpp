#include "game/core/tasks/mono_async_task.h"

#include <algorithm>

#include "engine/routine/time.h"
#include "engine/scene/registration.h"

namespace Qel::Util {

ENGINE_REGISTER(MonoAsyncTask);

void MonoAsyncTask::OnAwake() {
  AttachToGlobal();
  mTime = engine::Time::Now();
}

void MonoAsyncTask::QueueOnMainThread(engine::Action<> action, float time) {
  constexpr float kShortestDelay = 0.0001f;
  const std::lock_guard lock(mutex);
  if (time > kShortestDelay) {
    delayed.push_back({mTime + time, std::move(action)});
  } else {
    actions.push_back(std::move(action));
  }
}

void MonoAsyncTask::RemoveQueueOnMainThread(const engine::Action<>& action) {
  const std::lock_guard lock(mutex);
  const auto found = std::ranges::find(delayed, action, &DelayedQueueItem::action);
  if (found != delayed.end()) delayed.erase(found);
}

void MonoAsyncTask::RemoveAllDelayedWork() {
  const std::lock_guard lock(mutex);
  delayed.clear();
}

void MonoAsyncTask::TakeDueActions() {
  const std::lock_guard lock(mutex);
  mTime = engine::Time::Now();
  currentActions.swap(actions);
  const auto isDue = [this](const DelayedQueueItem& item) { return item.time <= mTime; };
  for (const DelayedQueueItem& item : delayed) {
    if (isDue(item)) currentActions.push_back(item.action);
  }
  std::erase_if(delayed, isDue);
}

void MonoAsyncTask::OnFrame() {
  TakeDueActions();
  for (const engine::Action<>& action : currentActions) action();
  currentActions.clear();
  scheduler.UpdateAllCoroutines();
}

}  // namespace Qel::Util
