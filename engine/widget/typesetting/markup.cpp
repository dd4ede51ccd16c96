/*
 * Both readers walk through the text and offer each position to `OpenTags::Take`, which either
 * consumes a tag or leaves a character to be read. `ReadMarkup` gives each character the innermost
 * colour and size open at that point, while `StripMarkup` uses the same tag rules and keeps just
 * the remaining bytes.
 */
#include "engine/widget/typesetting/markup.h"

#include <fontconfig/fontconfig.h>

#include "engine/asset/fields.h"
#include "engine/base/format.h"

namespace engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xfffd;

/// The names that translations use beside those of the palette.
constexpr std::pair<std::string_view, int> kPlainColours[] = {
    {"red", 0xff6b57},    {"green", 0x86e04a},  {"lime", 0x86e04a}, {"blue", 0x5ab4ff},  {"cyan", 0x5fd8ff},
    {"yellow", 0xffe45e}, {"orange", 0xffab1a}, {"grey", 0x8794ad}, {"purple", 0xb06bff}};

std::optional<Color> ParseColour(std::string_view name) {
  // These names are tried first, so they win over whatever `Read` would make of the same word.
  for (const auto& [plain, rgb] : kPlainColours) {
    if (plain == name) return Color::FromHex(rgb);
  }
  try {
    return Read<Color>(Data{.shape = Data::Shape::Scalar, .scalar = std::string(name)});
  } catch (const ContentError&) {
    return std::nullopt;
  }
}

/// The tags that are open at a place in a text.
struct OpenTags {
  /// Follows the tag that `rest` starts with and returns its length, or 0 when there is none.
  size_t Take(std::string_view rest) {
    // A '<' with no '>' after it is ordinary text.
    const size_t end = rest.starts_with('<') ? rest.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) return 0;
    // `<color="#FF0000">` becomes the parts `color` and `#ff0000`.
    const std::vector<std::string> parts = Split(ToLower(Replace(rest.substr(1, end - 1), "\"", "")), '=');
    const std::string& name = parts.front();
    if (name == "color" || name == "colour") {
      // A colour that cannot be read is pushed as empty, so that its closing tag removes this
      // entry and not that of an outer tag.
      colours.push_back(ParseColour(parts.back()));
    } else if (name == "size") {
      sizes.push_back(ParseFloat(parts.back()));
    } else if (name == "/color" || name == "/colour") {
      // The bottom entry stays, since `back()` needs one; a stray closing tag is swallowed without
      // effect.
      if (colours.size() > 1) colours.pop_back();
    } else if (name == "/size") {
      // Bold and italic tags are consumed but change nothing.
      if (sizes.size() > 1) sizes.pop_back();
    } else if (name != "b" && name != "/b" && name != "i" && name != "/i") {
      return 0;
    }
    return end + 1;
  }

  // The empty bottom entry stands for text outside any such tag.
  std::vector<std::optional<Color>> colours{std::nullopt};
  std::vector<std::optional<float>> sizes{std::nullopt};
};

}  // namespace

std::vector<StyledCharacter> ReadMarkup(std::string_view text, bool tags) {
  std::vector<StyledCharacter> characters;
  OpenTags open;
  for (size_t offset = 0; offset < text.size();) {
    const std::string_view rest = text.substr(offset);
    if (const size_t length = tags ? open.Take(rest) : 0) {
      offset += length;
      continue;
    }
    FcChar32 code = 0;
    const int length =
        FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(rest.data()), &code, static_cast<int>(rest.size()));
    // Bytes that are not valid UTF-8 each become one replacement character, and the reading goes
    // on at the next byte.
    if (length <= 0) code = kReplacementCharacter;
    if (code == '\t') code = ' ';
    // Dropping '\r' makes "\r\n" a single line break. Offsets still count it, as they count tags,
    // because they refer to the original text.
    if (code != '\r') characters.push_back({code, static_cast<int>(offset), open.colours.back(), open.sizes.back()});
    offset += std::max(length, 1);
  }
  return characters;
}

std::string StripMarkup(std::string_view text) {
  std::string plain;
  OpenTags open;
  while (!text.empty()) {
    const size_t length = open.Take(text);
    // Copying byte by byte keeps longer characters whole, as no byte within them can equal '<'.
    if (length == 0) plain += text.front();
    text.remove_prefix(std::max<size_t>(length, 1));
  }
  return plain;
}

}  // namespace engine
