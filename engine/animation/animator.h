#pragma once

#include <optional>
#include <span>

#include "engine/animation/state_info.h"
#include "engine/animation/state_machine.h"
#include "engine/scene/component.h"

namespace engine {

class MachineRun;
class Pose;

/// Runs a state machine and poses its object's hierarchy with the states' clips.
///
/// At most one transition starts in a frame, so code that looks once a frame sees every state that is passed through.
/// Naming a state or parameter that the machine lacks logs an error, so ask first where one is optional. Without a
/// machine every call does nothing. Disabling the component freezes it; deactivating the object starts it afresh.
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  const Asset<StateMachine>& Machine() const { return machine; }
  /// Starts afresh, in the first state and with the parameters' initial values.
  void SetMachine(Asset<StateMachine> value);

  bool HasParameter(std::string_view name) const;
  void SetInt(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  void SetBool(std::string_view name, bool value);
  /// A trigger stays set until a transition that tests it is taken.
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  void ResetTrigger(std::string_view name) { SetBool(name, false); }
  int GetInt(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  bool GetBool(std::string_view name) const;

  /// States are named as for `StateInfo::Is`, and those below are of the first layer unless a layer is given.
  bool HasState(std::string_view name) const;
  /// During a transition, still the state that is fading out.
  StateInfo CurrentState() const;
  StateInfo CurrentState(int layer) const;
  /// 1 without a machine.
  int LayerCount() const;
  /// The state that is fading in; empty outside a transition.
  StateInfo NextState() const;
  bool IsIn(std::string_view state) const;
  bool IsInTransition() const;
  /// By the transition's `name`, or as "Empty -> Move" ("AnyState -> Move" for one under `any`).
  bool IsInTransition(std::string_view name) const;

  /// Jumps to the state, also when already in it. Queries show it at once; behaviours and the pose follow at the
  /// next `Advance`.
  void Play(std::string_view state, float normalizedTime = 0);
  /// Without a time to start from, does nothing when already in that state or on the way to it.
  void CrossFade(std::string_view state, float seconds, std::optional<float> normalizedTime = {});
  /// `Play` in a layer of the machine, which goes on in the others meanwhile.
  void PlayInLayer(int layer, std::string_view state, float normalizedTime = 0);
  /// Moves on by that many seconds and poses the objects. Every frame does this; `Advance(0)` applies a `Play` at once.
  void Advance(float seconds);

  /// For the `Verify` of a component that will use these: they throw `ContentError` on what is missing.
  void RequireStates(std::initializer_list<std::string_view> names) const;
  void RequireParameters(std::initializer_list<std::string_view> names) const;
  void Verify() override;

  /// Scales all states and transitions. At 0, transitions still start.
  float speed = 1;
  /// Whether the clips' `motion` and `heading` move the object.
  bool rootMotion = true;
  bool unscaledTime = false;
  /// Keeps state and parameters while the object is inactive.
  bool keepState = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ENGINE_COMPONENT(Animator, machine, speed, rootMotion, unscaledTime, keepState);

  using Runs = std::vector<std::shared_ptr<MachineRun>>;

  /// Made on first use, with the runs of the other layers; null without a machine.
  MachineRun* Run() const;
  MachineRun* LayerRun(int layer) const;
  float* Parameter(std::string_view name) const;
  void DropRun();
  /// The first layer's run and those of the others.
  void AdvanceRuns(std::span<const std::shared_ptr<MachineRun>> running, float seconds);
  void ApplyPose(std::span<const std::shared_ptr<MachineRun>> posed);

  // What every frame reads, beside the fields above; the machine is read once a run is made.
  mutable std::shared_ptr<MachineRun> run;
  /// From the second layer on.
  mutable Runs layerRuns;
  std::unique_ptr<Pose> pose;
  bool clipsBound = false;
  bool advancing = false;
  Asset<StateMachine> machine;
};

}  // namespace engine
