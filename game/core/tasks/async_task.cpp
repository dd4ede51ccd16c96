/*
 * Runs one queued job, skips an empty one, and logs a standard exception as a warning.
 */
#include "game/core/tasks/async_task.h"

#include <exception>

#include "engine/base/log.h"

namespace Qel::Util {

void AsyncTask::work(Job& action) {
  try {
    if (action) action();
  } catch (const std::exception& failure) {
    engine::LogWarning("A background job failed: {}", failure.what());
  }
}

}  // namespace Qel::Util
