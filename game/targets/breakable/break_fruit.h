#pragma once

#include "game/targets/model/animation_player.h"

/// A fruit whose pieces leave it and lie about for a while.
class BreakFruit : public AnimationPlayer {
 public:
  float hit(Result sr, Shot data, int life, engine::Vec2 direction) override { return death(sr, data); }
  float death(Result sr, Shot data) override;
  /// Only once.
  void Run();

 private:
  ENGINE_COMPONENT(BreakFruit, parts);

  void OnCreate() override { parts->SetActive(false); }

  engine::Ref<engine::SceneObject> parts;
  bool broken = false;
};

/// Breaks its object's `BreakFruit` at a touch, for trying one out.
class ShootFruit : public engine::Component {
 private:
  ENGINE_COMPONENT(ShootFruit);

  void OnFrame() override;
};

/// Spins its object's `ExplodingFruit`, and makes it whole again after each burst.
class DemoFruit : public engine::Component {
 public:
  enum class State { Whole, Exploded };

  void Explode(engine::Vec3 forceVector);

 private:
  ENGINE_COMPONENT(DemoFruit);

  void OnCreate() override;
  void OnFrame() override;
  engine::Routine Mend();

  State state = State::Whole;
  engine::Vec3 rotationAxis;
  float degreesPerSecond = 0;
};

/// Stretches its object upwards.
class ArticleItemAnim : public engine::Component {
 private:
  ENGINE_COMPONENT(ArticleItemAnim);

  void OnFrame() override;
};
