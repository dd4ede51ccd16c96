#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A number, truth value or text on its way into a formatted text.
struct FormatArgument {
  template <std::integral T>
  FormatArgument(T number) : value(static_cast<int64_t>(number)) {}
  FormatArgument(float number) : value(number) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(bool truth) : value(std::string_view(truth ? "True" : "False")) {}
  FormatArgument(const char* text) : value(std::string_view(text)) {}
  FormatArgument(std::string_view text) : value(text) {}
  FormatArgument(const std::string& text) : value(std::string_view(text)) {}

  std::variant<int64_t, float, double, std::string_view> value;
};

/// One value as text. With no style a float shows up to 7 significant digits and a double up to 15. The styles are
/// "D2" (least digits), "F1" (decimals), "N0" (decimals, thousands grouped), "P0" (per cent), "X2" (hexadecimal) and
/// pictures such as "00", "0.0", "0.##" and "#,##0". Halves round away from zero.
std::string ToText(FormatArgument argument, std::string_view style = {});

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills the placeholders "{0}", "{1:D2}" and "{2,-8}" of a pattern; "{{" and "}}" are braces. Patterns come from the
/// translations too, so a placeholder that is malformed or has no argument is left as it stands.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::initializer_list<FormatArgument> arguments = {FormatArgument(args)...};
  return FormatList(pattern, arguments);
}

/// Keeps empty parts, so an empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(std::span<const std::string> parts, std::string_view separator);
std::string Trim(std::string_view text);
/// Only ASCII letters change.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The whole text must be the number, apart from blanks around it and a leading plus.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine
