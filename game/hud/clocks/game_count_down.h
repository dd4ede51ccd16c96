#pragma once

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace engine

/// The battle view's clock on a timed level. It also sounds the warning in the last seconds.
class GameCountDown : public engine::Component {
 public:
  /// `time` is the whole seconds left, and `progress` falls from 1 to 0.
  void OnCountDown(float time, float progress);

 private:
  ENGINE_COMPONENT(GameCountDown, mSlider, countDown, slider_red, slider_yellow, slider_blue, sliderFill, sliaderAni);

  void OnCreate() override;
  void SetAlpha();
  engine::Routine PlayWaringVoice(int countdownTime);

  engine::Ref<engine::Slider> mSlider;
  engine::Ref<engine::Text> countDown;
  engine::Asset<engine::Sprite> slider_red, slider_yellow, slider_blue;
  engine::Ref<engine::Image> sliderFill;
  engine::Ref<engine::ClipPlayer> sliaderAni;
  float secondsLeft = 0;
  /// Until the warning has started.
  bool isWarning = true;
};
