#pragma once

#include <span>
#include <vector>

#include "engine/widget/typesetting/markup.h"

namespace engine {

class Font;
enum class FontWeight;

/// Lengths are in ems.
struct ShapedGlyph {
  uint32_t id = 0;
  /// From the left edge of its character, on the baseline.
  Vec2 offset;
};

/// Where several characters join into one shape, the first of them has all its glyphs and width.
struct ShapedCharacter : StyledCharacter {
  Font* font = nullptr;
  std::vector<ShapedGlyph> glyphs;
  /// In ems.
  float advance = 0;
  /// Odd where the text runs from right to left.
  int8_t level = 0;
};

/// Chooses fonts, directions and glyphs. The characters stay in reading order.
std::vector<ShapedCharacter> Shape(const std::vector<StyledCharacter>& characters, FontWeight weight);

/// The indices of one line's characters from left to right.
std::vector<int> VisualOrder(std::span<const ShapedCharacter> line);

}  // namespace engine
