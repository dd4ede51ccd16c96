#pragma once

#include <string>

#include "engine/base/lifetime.h"
#include "game/core/types/timer_class.h"

namespace engine {
class SceneObject;
}

/// A timer that reports the time left at each interval, and then its end. The last report is below zero.
class CallBackCountDown : public Ludra::TimerClass {
 public:
  CallBackCountDown(float timeLength, float IntervalTime, engine::Action<> over);
  CallBackCountDown(float timeLength, float IntervalTime, engine::Action<float> secondsLeft, engine::Action<> over);
  /// The text is "00:01:05".
  CallBackCountDown(float timeLength, float IntervalTime, engine::Action<std::string> textLeft, engine::Action<> over);

  bool IsNormalWork() const override { return !isOver; }

  float timeLength;

 protected:
  void OnUpdate() override;

 private:
  bool isOver = false;
  engine::Action<float> secondsLeft;
  engine::Action<std::string> textLeft;
  engine::Action<> over;
};

/// One that stops silently once the object that shows it is hidden or destroyed.
class SafeCallBackCountDown : public CallBackCountDown {
 public:
  using CallBackCountDown::CallBackCountDown;

  bool IsNormalWork() const override;

  engine::Ref<engine::SceneObject> executionObject;
};
