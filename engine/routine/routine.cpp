/*
 * Makes the waits and steps a coroutine that may have another running in its place. `IsDue`,
 * `Moment` and `Resume` go down through `inner` to the innermost routine, whose wait is the one
 * that counts. `Resume` does not check that wait, so a scheduler asks `IsDue` first.
 */
#include "engine/routine/routine.h"

#include "engine/routine/time.h"

namespace engine {
namespace {

// Keeps a wait of a whole number of frames from lasting one more through rounding.
constexpr float kTolerance = 1e-4f;

}  // namespace

Wait NextFrame() { return {}; }
Wait NextFixedStep() { return {Wait::Moment::FixedStep}; }
Wait EndOfFrame() { return {Wait::Moment::EndOfFrame}; }
Wait Until(std::function<bool()> predicate) { return {Wait::Moment::Frame, std::move(predicate)}; }

Wait Frames(int count) {
  return Until([end = Time::Frame() + count] { return Time::Frame() >= end; });
}

Wait Seconds(float seconds) {
  return Until([end = Time::Now() + seconds - kTolerance] { return Time::Now() >= end; });
}

Wait RealSeconds(float seconds) {
  return Until([end = Time::Real() + seconds - kTolerance] { return Time::Real() >= end; });
}

Routine& Routine::operator=(Routine&& other) noexcept {
  // The old frame ends up in `taken` and is destroyed on return. Moving a routine onto itself
  // changes nothing.
  Routine taken(std::move(other));
  std::swap(frame, taken.frame);
  return *this;
}

Routine::~Routine() {
  if (frame) frame.destroy();
}

bool Routine::IsFinished() const { return !frame || frame.done(); }

bool Routine::IsDue(Wait::Moment moment) const {
  if (IsFinished()) return false;
  const promise_type& promise = frame.promise();
  if (promise.inner) return promise.inner.IsDue(moment);
  return promise.wait.moment == moment && (!promise.wait.isOver || promise.wait.isOver());
}

Wait::Moment Routine::Moment() const {
  const promise_type& promise = frame.promise();
  return promise.inner ? promise.inner.Moment() : promise.wait.moment;
}

void Routine::Resume() {
  while (!IsFinished()) {
    promise_type& promise = frame.promise();
    if (promise.inner) {
      promise.inner.Resume();
      if (!promise.inner.IsFinished()) return;
      // Must be empty before the outer routine goes on, because a filled `inner` afterwards means
      // that it has just awaited another routine, which the loop then starts at once.
      promise.inner = {};
    }
    frame.resume();
    // An inner routine's exception leaves through the outer `Resume` too, without entering the
    // outer routine's body.
    if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, nullptr));
    if (!promise.inner) return;
  }
}

}  // namespace engine
