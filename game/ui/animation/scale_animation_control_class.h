#pragma once

#include "engine/scene/component.h"

/// Scales its object there and back once for each hit, and is disabled in between.
class ScaleAnimationControlClass : public engine::Component {
 public:
  /// On the way back, this turns it round.
  void Hit();

 private:
  ENGINE_COMPONENT(ScaleAnimationControlClass, s_startScale, s_endScale, time);

  void OnFrame() override;
  void OnDisable() override;

  engine::Vec3 s_startScale{1}, s_endScale{0.9f};
  /// Seconds each way.
  float time = 0.5f;
  bool s_isIncrease = true;
  float s_currentTime = 0;
};
