#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Qel::Util {

enum class QueuePoolState { Working = 1, Eagering };

/// A queue served in order by a thread of its own. No item is ever dropped.
template <class T>
class QueuePool {
 public:
  explicit QueuePool(std::function<void(T&)> worker) : worker(std::move(worker)), WorkThread([this] { Run(); }) {}
  ~QueuePool() {
    QuitQueuePool();
    if (WorkThread.joinable()) WorkThread.join();
  }

  /// Once the thread has ended, the item is processed on the caller's.
  void Enqueue(T item) {
    std::unique_lock lock(locker);
    if (ended) {
      lock.unlock();
      return worker(item);
    }
    Pool.push_back(std::move(item));
    changed.notify_all();
  }

  /// Lets the thread end when it has emptied the queue. Safe on that thread too.
  void QuitQueuePool() {
    const std::lock_guard lock(locker);
    Loop = false;
    changed.notify_all();
  }

  /// Blocks until every item so far has been processed and, once the pool is told to quit, until its thread has
  /// ended, which it then joins. Not for the pool's own thread, and for one thread at a time.
  void WaitUntilIdle() {
    std::unique_lock lock(locker);
    changed.wait(lock, [this] { return ended || (Loop && Pool.empty() && state == QueuePoolState::Eagering); });
    if (!ended) return;
    lock.unlock();
    if (WorkThread.joinable()) WorkThread.join();
  }

  QueuePoolState State() const {
    const std::lock_guard lock(locker);
    return state;
  }

 private:
  void Run() {
    std::unique_lock lock(locker);
    while (true) {
      changed.wait(lock, [this] { return !Pool.empty() || !Loop; });
      if (Pool.empty()) break;
      ProcessNext(lock);
      state = QueuePoolState::Eagering;
      changed.notify_all();
    }
    ended = true;
    changed.notify_all();
  }

  void ProcessNext(std::unique_lock<std::mutex>& lock) {
    T item = std::move(Pool.front());
    Pool.pop_front();
    state = QueuePoolState::Working;
    lock.unlock();
    worker(item);
    lock.lock();
  }

  mutable std::mutex locker;
  std::condition_variable changed;
  std::deque<T> Pool;
  bool Loop = true;
  bool ended = false;
  QueuePoolState state = QueuePoolState::Eagering;
  std::function<void(T&)> worker;
  std::thread WorkThread;
};

}  // namespace Qel::Util
