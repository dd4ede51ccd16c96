#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// The stores of the data folder whose last write failed, as on a full or read-only disk. Whoever writes a store
/// reports each write here with a way to write it again; the game retries and tells the player.
class FailedWrites {
 public:
  /// `rewrite` writes the store again from what is in memory, and reports that write in turn. Safe on any thread.
  static void Report(std::string_view store, bool written, std::function<void()> rewrite);
  /// Writes again each store whose last write failed, in the order in which they failed. Main thread.
  static void RetryAll();
  static bool Any();
  /// True once when writes begin to fail, and again only after every store could be written since.
  static bool TakeAlarm();
  /// Forgets every failure, as a new run would.
  static void Reset();
};

}  // namespace engine
