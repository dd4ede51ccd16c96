#pragma once

#include "engine/base/lifetime.h"
#include "engine/routine/routine.h"

#include <functional>
#include <utility>

namespace corvane {

/// One panel's wait for a rewarded advert, which gives up after a while. Keep it as a member and `Cancel` it when the
/// panel is destroyed.
class TimedAdRequest {
 public:
  /// `answer` hears whether the advert was watched; false also when none came in time. An advert that was already
  /// showing then may still answer true afterwards, and is to be paid.
  void Start(engine::Owner owner, float timeoutSeconds, std::function<void(bool watched)> answer) {
    Start(owner, timeoutSeconds, timeoutSeconds, std::move(answer));
  }
  /// The same, but the advert request itself is given `requestSeconds` where the panel gives up after `giveUpSeconds`.
  void Start(engine::Owner owner, float giveUpSeconds, float requestSeconds, std::function<void(bool watched)> answer);
  bool IsPending() const { return static_cast<bool>(timeOut); }
  /// Stops waiting, without an answer, now or later.
  void Cancel();

 private:
  engine::RoutineHandle timeOut;
  /// Counts the requests, so that one that was cancelled or replaced is no longer heard.
  int request = 0;
};

}  // namespace corvane
