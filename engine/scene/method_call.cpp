/*
 * Turns authored data into a list of calls and fires them when the event's owner invokes the
 * object. Reading picks the receiver once, by walking up from the starting object to the first one
 * that has the method. Firing then goes through SceneObject::Send, which looks the method up again
 * by name.
 */
#include "engine/scene/method_call.h"

#include <fmt/format.h>

#include "engine/scene/registration.h"

namespace engine {

bool HasMethod(const SceneObject& object, std::string_view method) {
  for (const auto& component : object.RawComponents()) {
    if (ComponentType::FindMethod(*component, method)) return true;
  }
  return false;
}

void MethodCalls::operator()() const { (*this)({}); }

void MethodCalls::operator()(std::string_view value) const {
  // Walks a copy, since a called method may change or clear this list.
  for (const auto snapshot = calls; const Call& call : snapshot) {
    if (call.target) call.target->Send(call.method, call.argument ? *call.argument : value);
  }
}

void MethodCalls::ReadFrom(const Data& data, const ReadContext& context) {
  calls.clear();
  for (const Data& item : data.IsList() ? data.Items() : std::vector{data}) calls.push_back(ReadCall(item, context));
}

MethodCalls::Call MethodCalls::ReadCall(const Data& data, const ReadContext& context) {
  Call call{context.object, (data.IsMap() ? data.Required("call") : data).Text()};
  if (data.IsMap()) {
    data.AllowKeys({"call", "with", "on"});
    ReadInto(call.argument, data["with"]);
    ReadInto(call.target, data["on"], context);
  }
  while (call.target && !HasMethod(*call.target, call.method)) call.target = call.target->Parent();
  // The walk leaves no target once it has passed the root.
  if (!call.target) data.Fail(fmt::format("no component here or above has registered a method '{}'", call.method));
  return call;
}

void MethodCalls::Retarget(const Twins& twins) {
  for (Call& call : calls) engine::Retarget(call.target, twins);
}

}  // namespace engine
