/*
 * Keeps a list, shared by all threads under one mutex, of the stores whose last write failed, each
 * with a function that writes it again. Reports add and remove entries, and the alarm is raised on
 * the first failure after a time without any.
 */
#include "engine/platform/failed_writes.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Failed {
  std::string store;
  std::function<void()> rewrite;
};

struct State {
  std::mutex mutex;
  std::vector<Failed> failed;
  /// Whether the player has been told of the failures that are still there.
  bool told = false;
  bool alarm = false;
};

State& Current() {
  // Never destroyed, so a thread that still reports a write while the program exits finds the
  // mutex alive.
  static State& state = *new State;
  return state;
}

}  // namespace

void FailedWrites::Report(std::string_view store, bool written, std::function<void()> rewrite) {
  State& state = Current();
  const std::lock_guard lock(state.mutex);
  // Drops the store's older entry first, so that each store is listed at most once and a renewed
  // failure moves to the end.
  std::erase_if(state.failed, [&](const Failed& failed) { return failed.store == store; });
  if (written) {
    if (state.failed.empty()) state.told = false;
    return;
  }
  state.failed.push_back({std::string(store), std::move(rewrite)});
  if (!state.told) state.alarm = state.told = true;
}

void FailedWrites::RetryAll() {
  std::vector<Failed> retried;
  {
    State& state = Current();
    const std::lock_guard lock(state.mutex);
    // Copied so that the rewrites run without the lock: each reports its write in turn, which
    // takes the same mutex and changes the list.
    retried = state.failed;
  }
  for (const Failed& failed : retried) {
    if (failed.rewrite) failed.rewrite();
  }
}

bool FailedWrites::Any() {
  State& state = Current();
  const std::lock_guard lock(state.mutex);
  return !state.failed.empty();
}

bool FailedWrites::TakeAlarm() {
  State& state = Current();
  const std::lock_guard lock(state.mutex);
  return std::exchange(state.alarm, false);
}

void FailedWrites::Reset() {
  State& state = Current();
  const std::lock_guard lock(state.mutex);
  state.failed.clear();
  state.told = state.alarm = false;
}

}  // namespace engine
