/*
 * Formats values into text and provides small string helpers. `FormatList` walks a pattern and
 * hands each placeholder to `FillPlaceholder`, which has `ToText` write the argument. `ToText`
 * first makes plain text; for a number with a style it parses that text back and passes the result
 * to `StyledText`, which picks a `NumberLayout` for `LayOut` or reads a picture such as "0.00".
 * The parsers return nothing on bad input rather than throw.
 */
#include "engine/base/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kDefaultDecimals = 2;
constexpr size_t kGroupSize = 3;
constexpr auto kNowhere = std::string_view::npos;

struct NumberLayout {
  int leastDigits = 1;
  int leastDecimals = 0;
  int mostDecimals = 0;
  bool grouped = false;
};

template <class T>
std::optional<T> Parse(std::string_view text) {
  const std::string trimmed = Trim(text);
  const char* end = trimmed.data() + trimmed.size();
  // `from_chars` refuses a leading plus, so it is stepped over, but not before a minus, or "+-5"
  // would pass as -5.
  const bool plus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
  T value{};
  const auto [stop, error] = std::from_chars(trimmed.data() + plus, end, value);
  // All the text must be used up: "12px", an empty text and a value out of range give nothing.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::string PlainText(int64_t number) { return std::to_string(number); }
std::string PlainText(std::string_view text) { return std::string(text); }
// `G` counts significant digits: at 15, 0.1 + 0.2 gives "0.3". Negative zero equals 0 and so loses
// its sign.
std::string PlainText(double number, int digits = kDoubleDigits) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
  return number == 0 ? "0" : fmt::format("{:.{}G}", number, digits);
}
std::string PlainText(float number) { return PlainText(number, kFloatDigits); }

// Rounds to a whole count of the smallest decimal, then cuts its digits in two. With two fixed
// decimals and grouping, 1234.5 becomes "123450", then "1234" and "50", then "1,234.50".
std::string LayOut(long double number, NumberLayout layout) {
  // A decimal half has no exact binary form and may lie just short of the tie.
  constexpr long double kTieNudge = 1e-9L;
  const long double units = std::round(std::abs(number) * std::pow(10.0L, layout.mostDecimals) + kTieNudge);
  std::string whole = fmt::format("{:.0f}", units);
  // Zero then gets just the digits that the layout demands: "#.##" gives an empty text.
  if (units == 0) whole.clear();
  // Pads until the cut below is possible: 0.05 at two decimals is "5", then "005". The unsigned
  // sum may wrap, and `max<int>` turns it negative again.
  whole.insert(0, std::max<int>(0, layout.leastDigits + layout.mostDecimals - whole.size()), '0');
  std::string decimals = whole.substr(whole.size() - layout.mostDecimals);
  whole.resize(whole.size() - layout.mostDecimals);

  while (std::ssize(decimals) > layout.leastDecimals && decimals.back() == '0') decimals.pop_back();
  // Commas go in from the right: for a length of 7, at 4 and then at 1.
  for (size_t at = whole.size(); layout.grouped && at > kGroupSize;) whole.insert(at -= kGroupSize, ",");
  // No minus for what rounds to zero: -0.001 at two decimals is "0.00".
  return (number < 0 && units != 0 ? "-" : "") + whole + (decimals.empty() ? "" : "." + decimals);
}

// Text around the digit places is copied as it is, so "$#,##0.00" turns 1234.5 into "$1,234.50",
// and a minus sign lands after the "$". A picture without places drops the number.
std::string PictureText(long double number, std::string_view picture) {
  const size_t first = picture.find_first_of("0#.");
  if (first == kNowhere) return std::string(picture);
  const size_t end = picture.find_last_of("0#.") + 1;
  const std::string_view digits = picture.substr(first, end - first);
  const std::string_view whole = digits.substr(0, digits.find('.'));
  const std::string_view decimals = digits.substr(std::min(whole.size() + 1, digits.size()));
  const NumberLayout layout = {.leastDigits = static_cast<int>(std::ranges::count(whole, '0')),
                               .leastDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
                               .mostDecimals = static_cast<int>(decimals.size()),
                               .grouped = Contains(whole, ",")};
  if (Contains(picture, "%")) number *= 100;
  return fmt::format("{}{}{}", picture.substr(0, first), LayOut(number, layout), picture.substr(end));
}

std::string StyledText(long double number, std::string_view style) {
  constexpr int kMostPrecision = 99;
  // -1 stands for a missing or unreadable precision: "F" gets two decimals, "F0" none.
  const int precision = std::clamp(ParseInt(style.substr(1)).value_or(-1), -1, kMostPrecision);
  const int digits = std::max(precision, 1);
  const int decimals = precision < 0 ? kDefaultDecimals : precision;
  switch (style[0]) {
    case 'D':
    case 'd': return LayOut(number, {digits});
    case 'F':
    case 'f': return LayOut(number, {1, decimals, decimals});
    case 'N':
    case 'n': return LayOut(number, {1, decimals, decimals, true});
    case 'P':
    case 'p': return LayOut(number * 100, {1, decimals, decimals, true}) + "%";
    // The cast drops the fraction: 255.9 by "X4" is "00FF".
    case 'X': return fmt::format("{:0{}X}", static_cast<int64_t>(number), digits);
    case 'x': return fmt::format("{:0{}x}", static_cast<int64_t>(number), digits);
    default: return PictureText(number, style);
  }
}

/// Fills "index[,width][:style]".
std::optional<std::string> FillPlaceholder(std::string_view placeholder, std::span<const FormatArgument> arguments) {
  // Splits at the first colon only, so a style may contain more. "0,8:F1" is argument 0 in style
  // "F1", padded on the left to 8 characters; a width of -8 pads on the right.
  const size_t colon = placeholder.find(':');
  const std::vector<std::string> head = Split(placeholder.substr(0, colon), ',');
  const int index = ParseInt(head[0]).value_or(-1);
  if (index < 0 || index >= std::ssize(arguments)) return std::nullopt;
  const std::string text = ToText(arguments[index], colon == kNowhere ? "" : placeholder.substr(colon + 1));
  const int width = head.size() > 1 ? ParseInt(head[1]).value_or(0) : 0;
  if (width == 0) return text;
  return width < 0 ? fmt::format("{:<{}}", text, -width) : fmt::format("{:>{}}", text, width);
}

}  // namespace

std::string ToText(FormatArgument argument, std::string_view style) {
  const std::string plain = std::visit([](auto value) { return PlainText(value); }, argument.value);
  if (style.empty() || std::holds_alternative<std::string_view>(argument.value)) return plain;
  // Styling the plain text rounds what a reader would see, not the binary value behind it.
  const std::optional<long double> number = Parse<long double>(plain);
  // "NaN" and "Infinity" parse but are not finite, so they ignore the style.
  return number && std::isfinite(*number) ? StyledText(*number, style) : plain;
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string result;
  while (!pattern.empty()) {
    const bool escaped = pattern.starts_with("{{") || pattern.starts_with("}}");
    const size_t close = !escaped && pattern[0] == '{' ? pattern.find('}') : kNowhere;
    if (const auto text = close == kNowhere ? std::nullopt : FillPlaceholder(pattern.substr(1, close - 1), arguments)) {
      result += *text;
      pattern.remove_prefix(close + 1);
    } else {
      // Plain text, one brace of a doubled pair, or a brace that could not be filled: "{9}" with
      // one argument stays as written.
      result += pattern[0];
      pattern.remove_prefix(escaped ? 2 : 1);
    }
  }
  return result;
}

std::vector<std::string> Split(std::string_view text, char separator) { return Split(text, {&separator, 1}); }

// Gives at least one part, on which `FillPlaceholder` relies for `head[0]`. "a,,b" has an empty
// middle part; an empty separator leaves the text whole.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  for (size_t at; !separator.empty() && (at = text.find(separator)) != kNowhere;) {
    parts.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  parts.emplace_back(text);
  return parts;
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
  return fmt::format("{}", fmt::join(parts, separator));
}

std::string Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kBlanks);
  return first == kNowhere ? "" : std::string(text.substr(first, text.find_last_not_of(kBlanks) + 1 - first));
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  // ASCII alone, whatever the locale, so the bytes of other UTF-8 letters pass unchanged.
  for (char& c : result) c = c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
  return result;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // The inserted text is not searched again, and an empty `from` changes nothing.
  return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != kNowhere; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ToLower(a) == ToLower(b);
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<int64_t> ParseLong(std::string_view text) { return Parse<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

}  // namespace engine
