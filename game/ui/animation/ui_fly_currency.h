#pragma once

#include "engine/base/curve.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

/// A burst of currency icons that spread out from here and then fly, one after another, to a counter.
class UIFlyCurrency : public engine::Component {
 public:
  /// `to` is a point in the world. Ignored while a flight runs.
  void FlyCurrency(engine::Vec3 to, engine::Action<> callback);
  /// Ends the flight at once, without its callback.
  void StopCor();
  bool isPlaying() const { return static_cast<bool>(cor); }

 private:
  ENGINE_COMPONENT(UIFlyCurrency, flyIcon, minNum, maxNum, boomRange, timeToBoom, timeToWait, timeToFly, playFrameAnim,
                   animationCurve);

  using ObjectRef = engine::Ref<engine::SceneObject>;

  void OnCreate() override;
  void OnDestroy() override { StopCor(); }
  engine::Routine Flight(int count, engine::Vec3 to);
  engine::Routine Burst(ObjectRef icon);
  engine::Routine FlyOne(ObjectRef icon, engine::Vec3 to, float delay);

  engine::Ref<engine::Image> flyIcon;
  int minNum = 1, maxNum = 1;
  float boomRange = 0;
  float timeToBoom = 0.3f, timeToWait = 0.05f, timeToFly = 0.5f;
  bool playFrameAnim = false;
  engine::Curve animationCurve = engine::Curve::Linear(0, 0, 1, 1);

  engine::RoutineHandle cor;
  ObjectRef mParentOfCurrency;
  engine::Vec3 mStartPos;
  engine::Action<> mCallback;
};
