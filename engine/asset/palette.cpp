/*
 * Turns colour text into a `Color`, either from hex digits or by a name looked up in the palette
 * documents. The names of all palettes share one table, built at the first lookup of a name.
 */
#include "engine/asset/palette.h"

#include <fmt/format.h>

#include <charconv>
#include <map>

#include "engine/asset/resources.h"

namespace engine {
namespace {

constexpr std::string_view kKind = "palette";

using NamedColors = std::map<std::string, Color, std::less<>>;

std::optional<Color> ParseHex(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  std::string digits(text.substr(1));
  // Short forms grow to eight digits: "1af" becomes "11aaff", then "11aaffff".
  if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  if (digits.size() == 6) digits += "ff";
  uint32_t rgba = 0;
  const char* end = digits.data() + digits.size();
  // `from_chars` stops at the first character that is no hex digit, so the whole text was valid
  // only if it reached the end.
  if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
  return Color::FromBytes(rgba >> 24, rgba >> 16 & 255, rgba >> 8 & 255, rgba & 255);
}

NamedColors ReadPalettes() {
  NamedColors colors;
  for (const std::string& path : Resources::List(kKind)) {
    const Data palette = Resources::Document(kKind, path);
    for (const Data& entry : palette.Entries()) {
      const auto color = ParseHex(entry.Text());
      if (!color) entry.Fail("expected a colour such as \"#1d2b4a\"");
      // `emplace` keeps an earlier entry, so palettes may repeat a name as long as the colour is
      // the same.
      if (colors.emplace(entry.key, *color).first->second != *color) {
        entry.Fail(fmt::format("another palette has a different '{}'", entry.key));
      }
    }
  }
  return colors;
}

const ResourceKind kRegistered(kKind, [](const Data&) { return std::make_shared<Resource>(); });

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  if (text.starts_with('#')) return ParseHex(text);
  // Built once, so palettes defined or mounted after the first named lookup are not seen.
  static const NamedColors named = ReadPalettes();
  const auto found = named.find(text);
  return found == named.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace engine
