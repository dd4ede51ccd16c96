/*
 * Prints lines at or above a set level to stderr and hands lines of any level to the registered
 * listeners, all under one lock.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
  // Recursive, because a handler that logs enters `Log` again on the same thread while the lock is
  // held.
  std::recursive_mutex mutex;
  std::vector<LogListener*> listeners;
  LogLevel printedLevel = LogLevel::Warning;
  bool notifying = false;
};

LogState& State() {
  static auto& state = *new LogState;  // Never freed: destructors of other statics may still log.
  return state;
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
  constexpr const char* kLabels[] = {"info", "warning", "error", "exception"};
  LogState& state = State();
  const std::scoped_lock lock(state.mutex);
  if (level >= state.printedLevel) fmt::print(stderr, "{}: {}\n", kLabels[static_cast<int>(level)], message);
  if (state.notifying) return;  // A listener that logs must not hear itself.
  state.notifying = true;
  // Walks by index, because a handler may create a listener, and the growing vector would
  // invalidate iterators.
  for (size_t i = 0; i < state.listeners.size(); ++i) state.listeners[i]->handler(level, message);
  state.notifying = false;
}

void SetPrintedLogLevel(LogLevel level) {
  const std::scoped_lock lock(State().mutex);
  State().printedLevel = level;
}

LogListener::LogListener(Handler handler) : handler(std::move(handler)) {
  const std::scoped_lock lock(State().mutex);
  State().listeners.push_back(this);
}

LogListener::~LogListener() {
  // Waits for a `Log` running on another thread, so that no handler is called once its listener is
  // gone.
  const std::scoped_lock lock(State().mutex);
  std::erase(State().listeners, this);
}

}  // namespace engine
