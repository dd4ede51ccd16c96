/*
 * Turns an animator's passage through a state into messages and sounds. Each callback gives
 * ActOnDue a test for its own listen type, and ActOnDue applies it to the events and then to the
 * sounds. Events reach the handler registered in ObjectMessage for that animator, while sounds are
 * looked up by the animator's WeaponID.
 */
#include "game/battle/weapons/weapon_events.h"

#include <array>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/scene/registration.h"
#include "game/battle/weapons/object_message.h"
#include "game/core/global.h"
#include "game/data/tables/data_manager.h"

ENGINE_REGISTER(AnimationEventScript, Action01, ActionInt);

std::string AudioUtil::GetAudioClipPath(int id, AudioType audioType) {
  using Row = corvane::GunAudioTypeDefine;
  // The order must follow AudioType, whose value is the index: Reload2 is 2 and picks the third
  // column.
  constexpr std::array kColumns = {&Row::Fire,  &Row::Reload1, &Row::Reload2,    &Row::Shell, &Row::Fill1, &Row::Fill2,
                                   &Row::Ready, &Row::Relax,   &Row::switchover, &Row::Show1, &Row::Show2};
  const Row* row = Tables().GetGunAudioTypeByID(id);
  const auto column = static_cast<size_t>(audioType);
  return row && column < kColumns.size() ? row->*kColumns[column] : std::string();
}

namespace corvane {

ENGINE_REGISTER_BEHAVIOUR(AnimatorStateEvent);

template <class IsDue>
void AnimatorStateEvent::ActOnDue(engine::Animator& animator, IsDue isDue) {
  const auto acts = [&](auto& moment) {
    // The tag is tested before isDue, because isDue may change isTrigger and must not do so for
    // another object's moments.
    return !moment.effectiveTag.empty() && moment.effectiveTag == animator.Object().Tag() && isDue(moment);
  };
  for (AnimatorEventData& event : eventDatas) {
    if (acts(event)) ObjectMessage::AcceptMessage(animator, static_cast<int>(event.type));
  }
  for (AnimatorAudioEventData& sound : soundDatas) {
    if (acts(sound)) Global::SoundEffPlay(AudioUtil::GetAudioClipPath(animator.GetInt("WeaponID"), sound.type));
  }
}

void AnimatorStateEvent::OnStateEnter(engine::Animator& animator, const engine::StateInfo&) {
  ActOnDue(animator, [](auto& moment) {
    // Cleared whatever the listen type, so that OnStay moments can act again after a re-entry.
    moment.isTrigger = false;
    return moment.listenType == ListenType::OnEnter;
  });
}

void AnimatorStateEvent::OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state) {
  const float progress = state.normalizedTime - std::floor(state.normalizedTime);
  ActOnDue(animator, [&](auto& moment) {
    if (moment.listenType != ListenType::OnStay) return false;
    // With a triggerTime of 0.5, the first update at or past 0.5 acts and later ones find the flag
    // set. When a looping state wraps, say from 1.9 to 2.1, progress is 0.1 and the flag is
    // cleared.
    if (moment.triggerTime <= progress) return !std::exchange(moment.isTrigger, true);
    if (state.loops) moment.isTrigger = false;
    return false;
  });
}

void AnimatorStateEvent::OnStateExit(engine::Animator& animator, const engine::StateInfo&) {
  ActOnDue(animator, [](const auto& moment) { return moment.listenType == ListenType::OnExit; });
}

}  // namespace corvane
