#pragma once

#include "engine/scene/component.h"

/// Lets a finger spin a model about the vertical. Left alone, it slows to an idle turn in the same direction.
class TouchHelp : public engine::Component {
 public:
  /// One step, by the first finger or by the mouse.
  void OnDrag();
  void Rigid();

  bool canRotate = true;

 private:
  ENGINE_COMPONENT(TouchHelp, maxSpeed, autoroatationSpeed, canRotate);

  void OnFirstFrame() override { tempSpeed = autoroatationSpeed; }
  void OnFixedStep() override;
  void Push(float travel);
  void Coast();
  void SlowTowards(float speed) { tempSpeed += tempSpeed < speed ? 1 : -1; }
  void Turn();

  /// Degrees a second.
  float maxSpeed = 130;
  int autoroatationSpeed = 8;

  float tempSpeed = 0;
  /// -1 after a drag to the right, 1 after one to the left.
  float touchDiversion = 0;
  engine::Vec2 lastPosition;
};
