/*
 * Links animator states and clip events to the animal's code. Leaving "StartBehavior" sets the
 * lie-down flag and entering "EndBehavior" clears it, while clip events change the playback speed
 * or pass a hit on to the behavior.
 */
#include "game/targets/animals/animator_hooks.h"

#include "engine/animation/animator.h"
#include "engine/scene/registration.h"
#include "game/targets/animals/normal_animator_controller.h"
#include "game/targets/animals/normal_behavior.h"

ENGINE_REGISTER_BEHAVIOUR(NormalAnimatorStatMachineCtrl);
ENGINE_REGISTER(AnimatEventCtrl, AnimalAttackBegin, AnimalAttackEnd, HitEvent);

void NormalAnimatorStatMachineCtrl::OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) {
  if (state.Is("EndBehavior")) animator.SetBool(NormalAnimatorController::kLieDown, false);
}

void NormalAnimatorStatMachineCtrl::OnStateExit(engine::Animator& animator, const engine::StateInfo& state) {
  if (state.Is("StartBehavior")) animator.SetBool(NormalAnimatorController::kLieDown, true);
}

// The end event comes through here with speed 1; without it the whole animator would keep the
// attack's speed.
void AnimatEventCtrl::AnimalAttackBegin(float animSpeed) {
  if (const auto anim = Get<engine::Animator>()) anim->speed = animSpeed;
}

void AnimatEventCtrl::HitEvent() { m_normalBehavior->HitEvent(); }
