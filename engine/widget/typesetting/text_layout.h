#pragma once

#include <span>
#include <vector>

#include "engine/widget/typesetting/shaping.h"

namespace engine {

/// The room that a text has, and how it is to use it. An area without width or height sets no limit that way.
struct TextFrame {
  Rect area;
  /// As fractions from the lower left corner.
  Vec2 alignment;
  float size = 0;
  /// The text shrinks as far as this in order to fit.
  float minSize = 0;
  float lineSpacing = 1;
  bool wrap = false;

  bool operator==(const TextFrame&) const = default;
};

/// Shaped characters, set in lines.
struct TextLayout {
  struct Line {
    int start = 0, end = 0;
    float width = 0;
    /// Of its largest character.
    float size = 0;
  };
  struct Placed {
    int index = 0;
    int line = 0;
    /// The left end of its baseline.
    Vec2 pen;
    float size = 0;
  };

  static constexpr float kLineHeight = 1.18f;
  /// Puts capital letters in the middle of their line.
  static constexpr float kAscent = 0.945f;

  static TextLayout Of(std::span<const ShapedCharacter> characters, const TextFrame& frame);

  std::vector<Line> lines;
  /// Line by line, from left to right.
  std::vector<Placed> placed;
  Vec2 extent;
  /// How much it was shrunk.
  float scale = 1;
  bool splitsWord = false;
};

}  // namespace engine
