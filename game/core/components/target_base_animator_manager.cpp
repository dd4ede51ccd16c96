/*
 * Clears the flags that request an animation as soon as its state is entered, so that a flag left
 * on can't start it again. Entering the state machine clears both, which also drops requests left
 * from before.
 */
#include "engine/animation/animator.h"
#include "engine/animation/state_behaviour.h"

/// Switches a target's one-shot animation flags off once their animation has begun.
class TargetBaseAnimatorManager : public engine::StateBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override {
    if (state.Is("Admission")) SwitchOff(animator, "PlayAdmission");
    if (state.Is("HitBack")) SwitchOff(animator, "PlayHitBack");
  }

  void OnMachineEnter(engine::Animator& animator) override {
    SwitchOff(animator, "PlayAdmission");
    SwitchOff(animator, "PlayHitBack");
  }

 private:
  static void SwitchOff(engine::Animator& animator, std::string_view flag) {
    // Lets the behaviour sit on an animator that has just one of the flags.
    if (animator.HasParameter(flag)) animator.SetBool(flag, false);
  }
};

ENGINE_REGISTER_BEHAVIOUR(TargetBaseAnimatorManager);
