#pragma once

#include "engine/scene/component.h"

/// A reward's icon, which appears at one object, flies to another and pulses there.
class RewardItemFlyCtrl : public engine::Component {
 public:
  void Fly(const engine::SceneObject& pos, const engine::SceneObject& start);
  /// Keeps its size, and its background pulses with it.
  void WeaponFly(const engine::SceneObject& pos, const engine::SceneObject& start);

 private:
  ENGINE_COMPONENT(RewardItemFlyCtrl, bg);

  engine::Routine Travel(engine::Vec3 from, engine::Vec3 to, engine::Ref<engine::SceneObject> pulsesToo);

  engine::Ref<engine::SceneObject> bg;
};

/// Turns its object about its own axes.
class AutoRotate : public engine::Component {
 public:
  /// Degrees a second.
  engine::Vec3 angleSpeed;

 private:
  ENGINE_COMPONENT(AutoRotate, angleSpeed);

  void OnFrame() override;
};
