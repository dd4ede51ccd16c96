/*
 * Maps enum values to names and back, using the compiler's spelling of a template's arguments as
 * the source of the names. `ParseSpelledProbes` builds the table that `EnumName` and `EnumValue`
 * search in order.
 */
#include "engine/base/enum_names.h"

#include "engine/base/format.h"

namespace engine::detail {
namespace {

std::string Simplified(std::string_view name) { return ToLower(Replace(name, "_", "")); }

}  // namespace

// The compiler spells the probes as "... [values = <(Kind)-1, Kind::First, ...>]", or with a bare number where a
// value has no name.
std::vector<EnumMember> ParseSpelledProbes(std::string_view spelled) {
  const size_t start = spelled.find("= <") + 3;
  std::vector<EnumMember> members;
  int index = 0;
  for (const std::string& probe : Split(spelled.substr(start, spelled.size() - start - 2), ", ")) {
    // Advances for nameless probes too, since a probe's place in the list is what gives its value.
    const int value = EnumProbe(index++);
    const size_t colon = probe.rfind(':');
    // "ns::Kind::First" gives "First". "(Kind)7" has no colon and "(ns::Kind)7" has a bracket
    // after its last one, so both are skipped.
    if (colon == std::string::npos || probe.find(')', colon) != std::string::npos) continue;
    members.push_back({probe.substr(colon + 1), value});
  }
  return members;
}

std::string EnumName(std::span<const EnumMember> members, int value) {
  for (const EnumMember& member : members) {
    if (member.value == value) return member.name;
  }
  return std::to_string(value);
}

std::optional<int> EnumValue(std::span<const EnumMember> members, std::string_view name) {
  const std::string wanted = Simplified(name);
  std::optional<int> found;
  for (const EnumMember& member : members) {
    if (member.name == name) return member.value;
    // An exact match wins at once; a loose one waits in case an exact one follows.
    if (Simplified(member.name) == wanted) found = member.value;
  }
  return found;
}

}  // namespace engine::detail
