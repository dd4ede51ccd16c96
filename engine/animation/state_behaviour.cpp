/*
 * Keeps a table from class names to functions that make state behaviours, filled by registration
 * constants and searched when a machine names a behaviour.
 */
#include "engine/animation/state_behaviour.h"

#include <fmt/format.h>

#include <map>

namespace engine {
namespace {

auto& Makers() {
  // Built on first use, so registrations in any source file may come first. The keys are views, so
  // names must outlive the table, as the macro's literals do.
  static std::map<std::string_view, StateBehaviourType::Maker> makers;
  return makers;
}

}  // namespace

StateBehaviourType::StateBehaviourType(std::string_view name, Maker make) { Makers()[name] = make; }

StateBehaviourType::Maker StateBehaviourType::Named(std::string_view name, const Data& where) {
  const auto found = Makers().find(name);
  if (found == Makers().end()) where.Fail(fmt::format("unknown state behaviour '{}'", name));
  return found->second;
}

}  // namespace engine
