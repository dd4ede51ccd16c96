/*
 * Gathers actions from other threads under a lock and runs them on the main thread once per frame,
 * before stepping the coroutines. `firstDue` summarises both queues, so a frame with nothing due
 * never takes the lock. Code that changes either queue must therefore refresh it before unlocking.
 */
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
    // The delay counts from the last turn's time: 2 seconds queued after a turn at 10 falls due at
    // 12.
    delayed.push_back({mTime.load(std::memory_order_relaxed) + time, std::move(action)});
  } else {
    actions.push_back(std::move(action));
  }
  NoteFirstDue();
}

void MonoAsyncTask::RemoveQueueOnMainThread(const engine::Action<>& action) {
  const std::lock_guard lock(mutex);
  const auto found = std::ranges::find(delayed, action, &DelayedQueueItem::action);
  if (found != delayed.end()) delayed.erase(found);
  NoteFirstDue();
}

void MonoAsyncTask::RemoveAllDelayedWork() {
  const std::lock_guard lock(mutex);
  delayed.clear();
  NoteFirstDue();
}

void MonoAsyncTask::TakeDueActions() {
  const float now = engine::Time::Now();
  // Most turns find nothing due, and the lock would cost more than the rest of the turn.
  if (now < firstDue.load(std::memory_order_acquire)) {
    // Stored on idle turns too, or later delays would count from an old time.
    mTime.store(now, std::memory_order_relaxed);
    return;
  }
  const std::lock_guard lock(mutex);
  mTime.store(now, std::memory_order_relaxed);
  currentActions.swap(actions);
  const auto isDue = [now](const DelayedQueueItem& item) { return item.time <= now; };
  // Due items follow the immediate actions in the order they were queued, not by due time.
  for (const DelayedQueueItem& item : delayed) {
    if (isDue(item)) currentActions.push_back(item.action);
  }
  std::erase_if(delayed, isDue);
  NoteFirstDue();
}

void MonoAsyncTask::NoteFirstDue() {
  float first = std::numeric_limits<float>::infinity();
  if (!actions.empty()) first = -first;
  for (const DelayedQueueItem& item : delayed) first = std::min(first, item.time);
  firstDue.store(first, std::memory_order_release);
}

void MonoAsyncTask::OnFrame() {
  TakeDueActions();
  // The lock is free here, so an action may queue another, which runs next turn.
  for (const engine::Action<>& action : currentActions) action();
  currentActions.clear();
  scheduler.UpdateAllCoroutines();
}

}  // namespace Qel::Util
