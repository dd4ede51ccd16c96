#pragma once

#include <utility>

/// Makes a second tap on a level's entry button do nothing while the first is on its way.
class PrventMultipleCall {
 public:
  /// Takes the latch. True when it was taken already, and the caller must not go on.
  static bool entry() { return std::exchange(status, RunningStatus::Running) == RunningStatus::Running; }
  static void reset() { status = RunningStatus::NotEntry; }

 private:
  enum class RunningStatus { NotEntry, Running };

  static inline RunningStatus status = RunningStatus::NotEntry;
};
