#pragma once

#include "engine/animation/state_info.h"
#include "engine/asset/fields.h"

/// Goes once in a state behaviour's source file, inside its namespace, and lets machines name the class.
/// Authored fields are listed with a public `ENGINE_RECORD` in the class.
#define ENGINE_REGISTER_BEHAVIOUR(Type) \
  static const engine::StateBehaviourType kRegistered##Type(#Type, &engine::StateBehaviourType::Make<Type>)

namespace engine {

class Animator;

/// Code attached to a state, or to a machine and so to all the states in it. Each animator has its own instances.
///
/// Enter and exit strictly alternate: when a transition starts, the old state is left and then the new one is entered,
/// however long they go on blending. The hooks may set parameters and play other states.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;

  virtual void OnStateEnter(Animator& animator, const StateInfo& state) {}
  /// Once a frame, for the state last entered. So that no moment of a pass is skipped, also at the last instant of
  /// each pass, and at the first instant of a loop's next one.
  virtual void OnStateUpdate(Animator& animator, const StateInfo& state) {}
  virtual void OnStateExit(Animator& animator, const StateInfo& state) {}
  /// For a behaviour on a machine, between leaving one state and entering the other.
  virtual void OnMachineEnter(Animator& animator) {}
  virtual void OnMachineExit(Animator& animator) {}
};

struct StateBehaviourType {
  using Maker = std::shared_ptr<StateBehaviour> (*)(const Data& fields);

  StateBehaviourType(std::string_view name, Maker make);
  /// Fails at `where` on an unknown name.
  static Maker Named(std::string_view name, const Data& where);

  template <class T>
  static std::shared_ptr<StateBehaviour> Make(const Data& fields) {
    auto behaviour = std::make_shared<T>();
    FieldList list;
    if constexpr (requires { behaviour->ListFields(list); }) behaviour->ListFields(list);
    list.Read(fields, {});
    return behaviour;
  }
};

}  // namespace engine
