#pragma once

#include <vector>

#include "engine/scene/object_template.h"
#include "game/targets/breakable/exploding_fruit.h"

namespace engine {
class Particles;
}

/// A beehive. When it is destroyed its swarm flies at the round's first living figure and stings her to death.
class TargetHoneyFlyingEffect : public BurstingTarget {
 public:
  float hit(Result sr, Shot data, int life, engine::Vec2 direction) override;
  float death(Result sr, Shot data) override;

 private:
  using Effect = engine::Asset<engine::ObjectTemplate>;

  ENGINE_COMPONENT(TargetHoneyFlyingEffect, SurroundEffect, HoneyAttackEffect, ExplodeEffect, AttackDisappear_long,
                   AttackDisappear_short, BlockColliders, FlyingSpeed, BeeFlying);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void Burst();
  engine::Ref<TargetObject> FindWoman(int round) const;
  bool IsWomanAlive() const;
  void Arrive();
  /// Shows the swarm's last effect, and falls silent with it.
  void Disperse(const Effect& effect, engine::Ref<engine::SceneObject> parent, engine::Vec3 at, float seconds);
  void WomanDeadByBeeAttack();

  /// The bees around the whole hive.
  engine::Ref<engine::Particles> SurroundEffect;
  engine::Ref<engine::SceneObject> ExplodeEffect;
  /// The swarm in flight, around her head, and finding nobody.
  Effect HoneyAttackEffect, AttackDisappear_long, AttackDisappear_short;
  std::vector<engine::Ref<engine::Collider>> BlockColliders;
  int FlyingSpeed = 5;
  engine::Ref<engine::SoundSource> BeeFlying;

  engine::Ref<engine::SceneObject> honeyFlyingGo;
  engine::Vec3 FlyingEndPos;
  bool Flying = false;
  engine::Ref<TargetObject> woman;
  int curRound = 0;
};
