#pragma once

#include <memory>

#include "engine/scene/component.h"

class SafeCallBackCountDown;

/// At most one pending call, which is dropped when the object that carries it is hidden or destroyed.
class OneTimer {
 public:
  /// Replaces the pending call. `interval` is how often the time is looked at.
  void Start(engine::SceneObject& carrier, float seconds, float interval, engine::Action<> call);
  void Cancel();

 private:
  std::weak_ptr<SafeCallBackCountDown> countDown;
};
