/*
 * Declares a component that starts, freezes and measures one clip and plays another at time-out,
 * reporting back when that one has run.
 */
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class ClipPlayer;
class Text;
}  // namespace engine

/// The count-in of a timed level, and its "TIME'S UP" banner.
class CountDownStart : public engine::Component {
 public:
  static constexpr std::string_view kStartClip = "CountDownStartAni";
  static constexpr std::string_view kTimeOutClip = "TimeOutAni";

  // The clip starts after delayTime seconds, and the returned tween stands for that wait alone,
  // not for the clip.
  engine::Tween PlayCountDownAni(float delayTime);
  void PauseAni(bool isPause);
  float GetAniLength() const;
  void OnTimeOut(engine::Action<> callBack);
  void OnSettle();
  void PlaySound(std::string_view sound);

 private:
  ENGINE_COMPONENT(CountDownStart, ani, goTimeOut, timeOut);

  void OnCreate() override;

  engine::Ref<engine::ClipPlayer> ani;
  engine::Ref<engine::SceneObject> goTimeOut;
  engine::Ref<engine::Text> timeOut;
};
