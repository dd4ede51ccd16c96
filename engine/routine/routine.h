#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// What a routine is waiting for. A routine that waits is resumed in a later frame at the earliest, except for
/// `EndOfFrame` and `NextFixedStep`.
struct Wait {
  enum class Moment { Frame, FixedStep, EndOfFrame };

  Moment moment = Moment::Frame;
  /// Empty to resume at the next such moment.
  std::function<bool()> isOver;

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) {
    routine.promise().wait = std::move(*this);
  }
  void await_resume() const {}
};

Wait NextFrame();
Wait Frames(int count);
Wait NextFixedStep();
Wait EndOfFrame();
/// Game time, which follows the time scale.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// The predicate is first asked in the next frame.
Wait Until(std::function<bool()> predicate);

/// A procedure that runs across frames; see `Component::Start`. It can `co_await` a `Wait`, another routine (which
/// runs in its place), or anything with `IsDone()`: a routine's handle, a resource request, a scene load.
///
/// Take parameters by value, and write routines as functions: a lambda's captures die before its routine does.
class [[nodiscard]] Routine {
 public:
  struct promise_type;

  Routine() = default;
  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  explicit operator bool() const { return static_cast<bool>(frame); }
  bool IsFinished() const;

  /// For schedulers: whether the present wait is over at this moment, and running up to the next wait.
  /// `Resume` throws what the routine throws.
  bool IsDue(Wait::Moment moment = Wait::Moment::Frame) const;
  /// The moment of the present wait, that of the innermost routine that runs in its place. Only resuming changes it.
  Wait::Moment Moment() const;
  void Resume();

 private:
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

  std::coroutine_handle<promise_type> frame;
};

struct Routine::promise_type {
  /// Hands control to `Resume`, which runs the inner routine and then this one again.
  struct Nested {
    promise_type& outer;

    bool await_ready() const { return !outer.inner; }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const {}
  };

  Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }

  Wait await_transform(Wait awaited) { return awaited; }
  Nested await_transform(Routine awaited) {
    inner = std::move(awaited);
    return {*this};
  }
  template <class T>
    requires requires(const T& job) { job.IsDone(); }
  Wait await_transform(T job) {
    return Until([job = std::move(job)] { return job.IsDone(); });
  }

  Wait wait;
  Routine inner;
  std::exception_ptr failure;
};

struct RunningRoutine;

/// Names a started routine. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  RoutineHandle(std::nullptr_t) {}
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

  /// True while the routine runs.
  explicit operator bool() const { return !IsDone(); }
  /// Also true for an empty handle and a stopped routine.
  bool IsDone() const;
  void Stop() const;

 private:
  std::weak_ptr<RunningRoutine> routine;
};

}  // namespace engine
