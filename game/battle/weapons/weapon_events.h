#pragma once

#include <string>
#include <vector>

#include "engine/animation/state_behaviour.h"
#include "engine/scene/component.h"
#include "game/battle/weapons/weapon_states.h"

struct AudioUtil {
  /// The name of a weapon's sound; empty when it has none.
  static std::string GetAudioClipPath(int id, AudioType audioType);
};

/// Receives the clip events that a weapon adds while the game runs.
class AnimationEventScript : public engine::Component {
 public:
  void Action01() { action(); }
  void ActionInt(int value) { actionInt(value); }

  engine::Action<> action;
  engine::Action<int> actionInt;

 private:
  ENGINE_COMPONENT(AnimationEventScript);
};

namespace corvane {

/// Something that happens on entering a state, at a share of each pass through it, or on leaving it.
template <class Type>
struct StateMoment {
  ENGINE_RECORD(type, listenType, triggerTime, effectiveTag)
  Type type{};
  ListenType listenType = ListenType::OnEnter;
  float triggerTime = 0;
  /// Only an animator on an object with this tag acts, so that a weapon and the arms can share their states.
  std::string effectiveTag = "Untagged";
  /// Whether it has happened in this pass.
  bool isTrigger = false;
};
using AnimatorEventData = StateMoment<AnimationEventType>;
using AnimatorAudioEventData = StateMoment<AudioType>;

/// Reports a state's progress to the weapon that runs it, and plays the weapon's sounds.
class AnimatorStateEvent : public engine::StateBehaviour {
 public:
  ENGINE_RECORD(eventDatas, soundDatas)

  void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;
  void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state) override;
  void OnStateExit(engine::Animator& animator, const engine::StateInfo& state) override;

 private:
  template <class IsDue>
  void ActOnDue(engine::Animator& animator, IsDue isDue);

  std::vector<AnimatorEventData> eventDatas;
  std::vector<AnimatorAudioEventData> soundDatas;
};

}  // namespace corvane
