#pragma once

#include "engine/base/curve.h"
#include "engine/scene/component.h"

namespace engine {
class GroupAlpha;
}

namespace ludra {

/// A change that a widget plays by itself, in real time.
class SelfTween : public engine::Component {
 public:
  void Play() { Begin(false); }
  void PlayReverse() { Begin(true); }
  void Stop() { mDoUpdate = false; }

  float during = 0;
  /// Spent by the first play.
  float delay = 0;
  bool playOnAwake = false;

 protected:
  /// Poses the widget before anything plays.
  virtual void Prepare() = 0;
  /// `elapsed` can pass `during`; ending is up to the subclass.
  virtual void Step(float elapsed) = 0;
  /// How far from the start value to the end value the widget is at that time.
  float Progress(float elapsed) const;
  void Begin(bool reverse);

  engine::Curve animationCurve = engine::Curve::Linear(0, 0, 1, 1);
  bool mReverse = false;

 private:
  ENGINE_COMPONENT(SelfTween, during, delay, playOnAwake, animationCurve);

  void OnCreate() final;
  void OnFrame() final;

  bool mDoUpdate = false;
  double mLastUpdateTime = 0;
};

/// Fades a group, which stops touches only while it can be seen.
class TweenCanvasAlpha : public SelfTween {
 private:
  ENGINE_COMPONENT(TweenCanvasAlpha, from, to, canvasGroup);

  void Prepare() override;
  void Step(float elapsed) override;

  float from = 1, to = 1;
  engine::Ref<engine::GroupAlpha> canvasGroup;
};

/// Moves a widget up or down between two anchored positions; x stays that of the first.
class TweenMoveRectTransformY : public SelfTween {
 protected:
  engine::Vec2 from{1}, to{1};

 private:
  ENGINE_COMPONENT(TweenMoveRectTransformY, from, to, forever);

  void Prepare() override;
  void Step(float elapsed) override;

  bool forever = false;
};

/// The same, from wherever the widget stands.
class TweenMoveRectTransformOffset : public TweenMoveRectTransformY {
 public:
  /// Call after moving the widget or changing the offset.
  void SetInitPos();

  engine::Vec2 offset;

 private:
  ENGINE_COMPONENT(TweenMoveRectTransformOffset, offset);

  void Prepare() override { SetInitPos(); }
};

class TweenScale : public SelfTween {
 private:
  ENGINE_COMPONENT(TweenScale, from, to);

  void Prepare() override { Object().SetLocalScale(from); }
  void Step(float elapsed) override;

  engine::Vec3 from{1}, to{1};
};

}  // namespace ludra
