#pragma once

#include "game/targets/breakable/bee_nest.h"

/// A honey pot on a hunting ground. Its bees chase the two nearest animals and sting them to death.
class TargetHoneyFlyingEffect_moorstalk : public BeeNest {
 private:
  using Animal = engine::Ref<TargetObject>;
  using ObjectRef = engine::Ref<engine::SceneObject>;

  ENGINE_COMPONENT(TargetHoneyFlyingEffect_moorstalk);

  bool SendBees(engine::Vec3 from) override;
  std::vector<Animal> GetTargetArray() const;
  void EndAction(Animal animal, ObjectRef swarm, ObjectRef headPoint);
  void DeadByBeeAttack(Animal animal, engine::Vec3 offset, ObjectRef headPoint) const;
  void SilenceOneSwarm();

  /// The swarms in flight.
  int s_audioCount = 0;
};
