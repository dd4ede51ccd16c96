#pragma once

#include <atomic>
#include <limits>
#include <mutex>
#include <vector>

#include "game/core/component_singleton.h"
#include "game/core/tasks/coroutine_scheduler.h"

namespace Qel::Util {

/// The way back to the main thread: actions from any thread run here in a later frame, in order.
class MonoAsyncTask : public MonoSingleton<MonoAsyncTask> {
 public:
  /// `time` is a delay in game seconds. Safe on any thread.
  void QueueOnMainThread(engine::Action<> action, float time = 0);
  /// Takes back the first delayed copy of that action.
  void RemoveQueueOnMainThread(const engine::Action<>& action);
  void RemoveAllDelayedWork();

  /// Runs a routine that outlasts scene changes and its owner. Its first step comes with this queue's next turn.
  Framework::CoroutineHandle addCoroutine(engine::Owner owner, engine::Routine routine) {
    return scheduler.StartCoroutine(std::move(owner), std::move(routine));
  }

 protected:
  void OnAwake() override;
  void OnFrame() override;

 private:
  ENGINE_COMPONENT(MonoAsyncTask);

  struct DelayedQueueItem {
    float time = 0;
    engine::Action<> action;
  };

  void TakeDueActions();
  /// Under the lock, after any change to what is queued.
  void NoteFirstDue();

  std::mutex mutex;
  /// The earliest time at which a turn finds work, so that the turns before it can skip the lock: minus infinity
  /// while actions wait, infinity while nothing does.
  std::atomic<float> firstDue = std::numeric_limits<float>::infinity();
  /// Written on the main thread only; other threads read it when they queue delayed work.
  std::atomic<float> mTime = 0;
  std::vector<engine::Action<>> actions;
  std::vector<DelayedQueueItem> delayed;
  /// This frame's batch, which runs outside the lock.
  std::vector<engine::Action<>> currentActions;
  Framework::CoroutineScheduler scheduler;
};

}  // namespace Qel::Util
