#pragma once

#include <functional>

#include "engine/physics/physics.h"

/// The zone around a dead animal, which alerts the others that walk into it.
class DeathLaterTriggerScript : public engine::Component, public engine::ContactHandler {
 public:
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  ENGINE_COMPONENT(DeathLaterTriggerScript);

  void OnFirstFrame() override;
  void OnFrame() override;

  engine::Vec3 s_postion;
  engine::Quat s_rotate;
};

/// Calls something a number of times, beginning at once, and then destroys its object.
class ContinuousAttackScript : public engine::Component {
 public:
  void SetData(int count, float interval, bool applyTimeScale, std::function<void()> action);
  void ResetData();

 private:
  ENGINE_COMPONENT(ContinuousAttackScript);

  void OnFrame() override;

  int maxCount = 0;
  int s_currentCount = 0;
  float intervalTime = 0;
  float s_timer = 0;
  bool isApplyTimeScale = true;
  std::function<void()> callAction;
};

/// On an animal's head: how near bees come.
class HeadPointDraw : public engine::Component {
 public:
  static float GetMax(engine::Vec3 value) { return std::max({value.x, value.y, value.z}); }
  float GetRange() const { return s_range * GetMax(Object().LocalScale()); }

 private:
  ENGINE_COMPONENT(HeadPointDraw, s_range);

  float s_range = 0;
};
