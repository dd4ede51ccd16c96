#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
}  // namespace engine

/// A motion that code works out frame by frame.
class IProgrammedAnimation {
 public:
  virtual ~IProgrammedAnimation() = default;
  virtual void AnimationUpdate(float updateTime) = 0;
  virtual void ResetProgress() = 0;

  engine::Action<> endCallBack;
};

/// Presents an icon: it pops up, glows for a while and slides away. The component then disables itself.
class Show_programmedAnimation : public engine::Component, public IProgrammedAnimation {
 public:
  void AnimationUpdate(float updateTime) override;
  void ResetProgress() override { s_currentTime = 0; }

  engine::Ref<engine::Image> icon;
  /// Where the slide ends.
  engine::Vec3 move_localPosition{0, -500, 0};

 private:
  ENGINE_COMPONENT(Show_programmedAnimation, one_startScale, one_endScale, one_stagTime, show_progress, threeStagTime,
                   fourStagTime, move_localPosition, icon);

  void OnFrame() override;

  engine::Vec3 one_startScale{0}, one_endScale{1.5f};
  /// The seconds of the pop-up, the hold and the slide.
  float one_stagTime = 0.25f, threeStagTime = 1, fourStagTime = 0.25f;
  /// The share of the pop-up at which the glow comes on, and to which the scale then settles back.
  float show_progress = 0.667f;
  float s_currentTime = 0;
  engine::Vec3 s_startPosition;
};
