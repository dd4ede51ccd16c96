#pragma once

namespace Ludra {

/// Base of a timer that ticks at an interval while its group advances it.
class TimerClass {
 public:
  explicit TimerClass(float IntervalTime) : intervalTime(IntervalTime), untilTick(IntervalTime) {}
  virtual ~TimerClass() = default;

  /// Its group drops it once this is false.
  virtual bool IsNormalWork() const = 0;

  void Advance(float updateTime) {
    passTime += updateTime;
    untilTick -= updateTime;
    if (untilTick > 0) return;
    untilTick = intervalTime;
    OnUpdate();
  }

  /// Seconds since it was made.
  float passTime = 0;

 protected:
  virtual void OnUpdate() = 0;

 private:
  float intervalTime;
  float untilTick;
};

}  // namespace Ludra
