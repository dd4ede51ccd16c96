#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct EnumMember {
  std::string name;
  int value;
};

namespace detail {

// The values that are probed for a name: -1 to 255, then the powers of two up to 2^20.
inline constexpr int kEnumProbes = 269;
constexpr int EnumProbe(int index) { return index <= 256 ? index - 1 : 1 << (index - 249); }

template <auto... values>
const char* Spell() {
  return __PRETTY_FUNCTION__;
}

template <class E, int... indices>
const char* SpellProbes(std::integer_sequence<int, indices...>) {
  return Spell<static_cast<E>(EnumProbe(indices))...>();
}

std::vector<EnumMember> ParseSpelledProbes(std::string_view spelled);
std::string EnumName(std::span<const EnumMember> members, int value);
std::optional<int> EnumValue(std::span<const EnumMember> members, std::string_view name);

}  // namespace detail

/// The members of a scoped enumeration whose values lie in -1..255 or are powers of two, by rising value.
template <class E>
std::span<const EnumMember> EnumMembers() {
  static const auto members =
      detail::ParseSpelledProbes(detail::SpellProbes<E>(std::make_integer_sequence<int, detail::kEnumProbes>()));
  return members;
}

/// The member's name, or the number when it has none.
template <class E>
std::string EnumName(E value) {
  return detail::EnumName(EnumMembers<E>(), static_cast<int>(value));
}

/// Ignores case and underscores.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto value = detail::EnumValue(EnumMembers<E>(), name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace engine
