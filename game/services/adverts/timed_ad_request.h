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
  /// `answer` hears once whether the advert was watched; false also when none came in time.
  void Start(engine::Owner owner, float timeoutSeconds, std::function<void(bool watched)> answer) {
    Start(owner, timeoutSeconds, timeoutSeconds, std::move(answer));
  }
  /// The same, but the advert request itself is given `requestSeconds` where the panel gives up after `giveUpSeconds`.
  void Start(engine::Owner owner, float giveUpSeconds, float requestSeconds, std::function<void(bool watched)> answer);
  bool IsPending() const { return static_cast<bool>(timeOut); }
  /// Stops waiting, without an answer.
  void Cancel();

 private:
  engine::RoutineHandle timeOut;
};

}  // namespace corvane
