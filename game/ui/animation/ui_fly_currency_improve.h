#pragma once

#include "engine/base/curve.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

/// Shows a reward being collected: icons burst from here, then fly off one after another.
class UIFlyCurrencyImprove : public engine::Component {
 public:
  /// `to` is a point in the world. Does nothing while a burst is playing.
  void FlyCurrency(engine::Vec3 to, engine::Action<> callback);
  bool isPlaying() const { return static_cast<bool>(cor); }

 private:
  ENGINE_COMPONENT(UIFlyCurrencyImprove, playFrameAnim, maxNum, minNum, boomRange, timeToBoom, timeToWait, timeToFly,
                   flyIcon, animationCurve);

  using ObjectRef = engine::Ref<engine::SceneObject>;

  void OnCreate() override;
  void OnDisable() override;
  ObjectRef Scatter();
  engine::Routine Burst(int count, engine::Vec3 to);
  engine::Routine Fly(ObjectRef icon, engine::Vec3 to, float delay);

  bool playFrameAnim = false;
  int maxNum = 1, minNum = 1;
  /// How far an icon may scatter along each of the world's axes.
  engine::Vec3 boomRange;
  float timeToBoom = 0;
  /// Between one icon's start and the next one's.
  float timeToWait = 0;
  float timeToFly = 0;
  engine::Ref<engine::Image> flyIcon;
  engine::Curve animationCurve = engine::Curve::Linear(0, 0, 1, 1);

  engine::RoutineHandle cor;
  ObjectRef mParentOfCurrency;
  engine::Action<> mCallback;
};
