#include "engine/base/background.h"

#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <tuple>
#include <vector>

namespace engine {
namespace {

/// The jobs so far are few and short, and each thread keeps a heap of its own, which more threads would add to the
/// game's memory for little gain.
constexpr int kThreads = 2;

class Pool {
 public:
  Pool() {
    for (int i = 0; i < kThreads; ++i) threads.emplace_back([this] { Serve(); });
  }

  /// Waits for the job that each thread is doing; those that have not started are dropped.
  ~Pool() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    changed.notify_all();
    for (std::thread& thread : threads) thread.join();
  }

  void Add(std::function<void()> job) {
    {
      const std::lock_guard lock(mutex);
      jobs.push_back(std::move(job));
    }
    changed.notify_one();
  }

 private:
  void Serve() {
    std::unique_lock lock(mutex);
    while (true) {
      changed.wait(lock, [this] { return stopping || !jobs.empty(); });
      if (stopping) return;
      std::function<void()> job = std::move(jobs.front());
      jobs.pop_front();
      lock.unlock();
      job();
      lock.lock();
    }
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::function<void()>> jobs;
  bool stopping = false;
  std::vector<std::thread> threads;
};

/// The pool of this process. A copy of it made by `fork` has none of its parent's threads, so it makes a pool of its
/// own, and leaves the parent's as it is, with whatever jobs were waiting in it.
class OwnPool {
 public:
  ~OwnPool() {
    if (owner != getpid()) std::ignore = pool.release();
  }

  Pool& Get() {
    if (!pool || owner != getpid()) {
      std::ignore = pool.release();
      pool = std::make_unique<Pool>();
      owner = getpid();
    }
    return *pool;
  }

 private:
  std::unique_ptr<Pool> pool;
  pid_t owner = 0;
};

Pool& ThePool() {
  static OwnPool pool;
  return pool.Get();
}

}  // namespace

void Background::Enqueue(std::function<void()> job) { ThePool().Add(std::move(job)); }

}  // namespace engine
