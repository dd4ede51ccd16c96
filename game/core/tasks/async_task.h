#pragma once

#include <functional>

#include "game/core/singleton.h"
#include "game/core/tasks/queue_pool.h"

namespace Qel::Util {

/// The game's one worker thread. Jobs run in the order in which they were offered.
class AsyncTask : public Singleton<AsyncTask> {
 public:
  using Job = std::function<void()>;

  /// An exception ends only its own job.
  void RunAsync(Job action) { container.Enqueue(std::move(action)); }
  /// Lets the worker end after the jobs that are waiting. Safe on the worker too.
  void Quit() { container.QuitQueuePool(); }
  /// Blocks the main thread until every job so far is done.
  void WaitUntilIdle() { container.WaitUntilIdle(); }

 private:
  static void work(Job& action);

  QueuePool<Job> container{work};
};

}  // namespace Qel::Util
