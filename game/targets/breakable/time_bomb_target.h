#pragma once

#include "game/targets/breakable/chunked_target.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// A bomb that counts down on a small clock, and blows up when it is shot or the time is out.
class TimeBombTarget : public ChunkedTarget {
 public:
  float hit(Result sr, Shot data, int life, engine::Vec2 direction) override;
  float death(Result sr, Shot data) override;
  float idle() override { return reaction(); }
  float reaction() override;
  bool PauseAnimation() override { return PauseAnimation(0); }
  bool PauseAnimation(float factor) override;
  bool IsAnimPause() const override { return isStop; }
  bool IsTimeBomb() const override { return true; }
  bool IsDanGer() const;

 private:
  ENGINE_COMPONENT(TimeBombTarget, DestroyAftertime, time, AutoDestroy, AutoDestTime, TimeText, clock, isStop);

  void OnFrame() override;
  void ShowClock() const;
  void Crushing();
  engine::Routine RemoveLater();

  bool DestroyAftertime = true;
  /// From the blast to its removal.
  float time = 15;
  /// Whether the countdown runs, and its seconds left.
  bool AutoDestroy = true;
  float AutoDestTime = 2;
  engine::Ref<engine::Text> TimeText;
  engine::Ref<engine::Image> clock;
  bool isStop = false;
  bool blownUp = false;
};
