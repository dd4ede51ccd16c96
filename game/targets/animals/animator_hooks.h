#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/scene/component.h"

class NormalBehavior;

/// On the states in which an animal lies down and gets up: keeps "AnimalLieDown" true in between.
class NormalAnimatorStatMachineCtrl : public engine::StateBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;
  void OnStateExit(engine::Animator& animator, const engine::StateInfo& state) override;
};

/// Beside an animal's animator, for the events of its attack clips.
class AnimatEventCtrl : public engine::Component {
 public:
  void AnimalAttackBegin(float animSpeed);
  void AnimalAttackEnd() { AnimalAttackBegin(1); }
  void HitEvent();

 private:
  ENGINE_COMPONENT(AnimatEventCtrl, m_normalBehavior);

  engine::Ref<NormalBehavior> m_normalBehavior;
};
