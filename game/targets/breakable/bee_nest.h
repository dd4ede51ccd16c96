#pragma once

#include <vector>

#include "engine/scene/object_template.h"
#include "game/targets/breakable/exploding_fruit.h"

namespace engine {
class Particles;
}

/// A buzzing target that bursts when it is hit, and sends out its bees when it is destroyed.
class BeeNest : public BurstingTarget {
 public:
  float hit(Result sr, Shot data, int life, engine::Vec2 direction) override;
  float death(Result sr, Shot data) override;
  bool CountsAsKill() const override { return false; }

 protected:
  using Effect = engine::Asset<engine::ObjectTemplate>;

  /// Whether any bees found someone to go after.
  virtual bool SendBees(engine::Vec3 from) = 0;
  /// Makes a record of a sting in `curRound`, whose one result is that on the victim.
  std::shared_ptr<ShootData> StingRecord(TargetObject& victim, engine::Vec3 point, int score,
                                         engine::Ref<engine::Collider> collider) const;

  /// The swarm in flight, around a head, and finding nobody.
  Effect HoneyAttackEffect, AttackDisappear_long, AttackDisappear_short;
  int FlyingSpeed = 5;
  engine::Ref<engine::SoundSource> BeeFlying;
  /// Of the shot that destroyed it.
  int curRound = 0;

 private:
  ENGINE_COMPONENT(BeeNest, SurroundEffect, HoneyAttackEffect, ExplodeEffect, AttackDisappear_long,
                   AttackDisappear_short, BlockColliders, FlyingSpeed, BeeFlying);

  void OnCreate() override;
  void OnFirstFrame() override;
  void Burst();

  /// The bees around the whole nest.
  engine::Ref<engine::Particles> SurroundEffect;
  engine::Ref<engine::SceneObject> ExplodeEffect;
  std::vector<engine::Ref<engine::Collider>> BlockColliders;
};
