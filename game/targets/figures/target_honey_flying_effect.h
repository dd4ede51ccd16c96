#pragma once

#include "game/targets/breakable/bee_nest.h"

/// A beehive. Its swarm flies at the round's first living figure and stings her to death.
class TargetHoneyFlyingEffect : public BeeNest {
 private:
  ENGINE_COMPONENT(TargetHoneyFlyingEffect);

  void OnFrame() override;
  bool SendBees(engine::Vec3 from) override;

  engine::Ref<TargetObject> FindWoman(int round) const;
  bool IsWomanAlive() const;
  void Arrive();
  /// Shows the swarm's last effect, and falls silent with it.
  void Disperse(const Effect& effect, engine::Ref<engine::SceneObject> parent, engine::Vec3 at, float seconds);
  void WomanDeadByBeeAttack();

  engine::Ref<engine::SceneObject> honeyFlyingGo;
  engine::Vec3 FlyingEndPos;
  bool Flying = false;
  engine::Ref<TargetObject> woman;
};
