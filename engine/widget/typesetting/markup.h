#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// A character with what the tags around it ask for.
struct StyledCharacter {
  char32_t code = 0;
  /// Of its first byte in the text.
  int offset = 0;
  std::optional<Color> colour;
  std::optional<float> size;
};

/// Whatever is no known tag stays as text.
std::vector<StyledCharacter> ReadMarkup(std::string_view text, bool tags);
std::string StripMarkup(std::string_view text);

}  // namespace engine
