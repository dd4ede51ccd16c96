#pragma once

#include "engine/asset/fields.h"

namespace engine {

/// Calls that content wires to an event, such as a button's click. Written as `OnClickYes`, which goes to the nearest
/// object at or above this one that has a component with that method; as `{call: Select, with: 2, on: ../List}`; or
/// as a list of these.
class MethodCalls {
 public:
  void operator()() const;
  /// For events that carry a value, which goes to the calls that have no `with`.
  void operator()(std::string_view value) const;
  bool IsEmpty() const { return calls.empty(); }

  void ReadFrom(const Data& data, const ReadContext& context);
  void Retarget(const Twins& twins);

 private:
  struct Call {
    Ref<SceneObject> target;
    std::string method;
    std::optional<std::string> argument;
  };

  static Call ReadCall(const Data& data, const ReadContext& context);

  std::vector<Call> calls;
};

/// Whether one of the object's components has registered a method of that name.
bool HasMethod(const SceneObject& object, std::string_view method);

}  // namespace engine
