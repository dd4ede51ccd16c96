#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/widget/graphic.h"

namespace engine {

struct TextLayout;

enum class FontWeight { Black, Bold };

/// UTF-8 text in any script; right-to-left text is joined and ordered here. It may hold `<color=#rrggbb>` (or a
/// colour's name) and `<size=40>` tags with their closing tags. It is shaped only when drawn or measured.
class Text : public Graphic {
 public:
  /// Where a character is drawn, in the object's own space.
  struct GlyphBox {
    /// The offset of its first byte in `text`.
    int offset;
    int line;
    Rect box;
  };

  /// `text` without its tags.
  std::string PlainText() const;
  /// On one line for each of its paragraphs, at `size`.
  float PreferredWidth();
  /// When wrapped to the rectangle's width, at `size`.
  float PreferredHeight();
  Vec2 PreferredSize() override { return {PreferredWidth(), PreferredHeight()}; }
  /// The size that it is drawn at, after any shrinking.
  float FittedSize();
  /// For each drawn line, the offset of its first byte in `text`.
  std::vector<int> LineStarts();
  /// Line by line, from left to right, spaces included.
  std::vector<GlyphBox> GlyphBoxes();

  /// Starts drawing its new glyphs in the background, so that the frame that first shows it waits less for them.
  void PrepareGlyphs();

  void Paint(Brush& brush) override;

  std::string text;
  float size = 32;
  FontWeight weight = FontWeight::Black;
  Alignment align = Alignment::Center;
  /// Breaks lines between words at the rectangle's width.
  bool wrap = true;
  /// Shrinks the text, down to `minSize`, until it fits the rectangle. What still does not fit overflows.
  bool bestFit = true;
  float minSize = 8;
  float lineSpacing = 1;
  bool tags = true;
  /// The outline's thickness, up to a fifth of `size`.
  float outline = 0;
  Color outlineColour = Color::FromHex(0x1d2b4a);
  /// How far the shadow lies from the text; there is none at zero. It has the outline's colour unless given its own.
  Vec2 shadow;
  std::optional<Color> shadowColour;

 private:
  ENGINE_COMPONENT(Text, text, size, weight, align, wrap, bestFit, minSize, lineSpacing, tags, outline, outlineColour,
                   shadow, shadowColour);

  struct Cache;

  Cache& Shaped();
  const TextLayout& Layout();

  std::shared_ptr<Cache> cache;
};

}  // namespace engine
