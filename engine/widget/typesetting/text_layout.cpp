/*
 * A `Typesetter` breaks the shaped characters into lines at one scale as soon as it is built, and
 * can then say whether they fit the frame or place them. `TextLayout::Of` tries full size first
 * and otherwise searches for a scale that fits, with a fresh `Typesetter` for each trial. Shaping
 * is not repeated, because advances are in ems and are multiplied by the scaled size here.
 */
#include "engine/widget/typesetting/text_layout.h"

namespace engine {
namespace {

using Characters = std::span<const ShapedCharacter>;

/// Keeps a rectangle that was sized to its text from breaking it through rounding.
constexpr float kSlack = 0.05f;

bool IsSpace(char32_t code) { return code == U' ' || code == U'\u3000' || code == U'\u200b'; }

/// Thai, Chinese and Japanese are written without spaces.
bool BreaksAnywhere(char32_t code) {
  return (code >= 0xe00 && code < 0xe80) || (code >= 0x2e80 && code < 0xa000) || (code >= 0xff00 && code < 0xfff0);
}

bool MayBreakBetween(const ShapedCharacter& before, const ShapedCharacter& after) {
  constexpr std::u32string_view kNeverFirst = U"，。、！？：；）」』】》”’…ー,.!?:;)%";
  constexpr std::u32string_view kNeverLast = U"（「『【《“‘(";
  // A character without glyphs may be drawn as part of the one before, so a break there would cut
  // a joined shape. Refusing a break before a space puts it after the last of several spaces.
  if (after.glyphs.empty() || IsSpace(after.code)) return false;
  if (kNeverFirst.find(after.code) != kNeverFirst.npos || kNeverLast.find(before.code) != kNeverLast.npos) return false;
  // "well-known" may break after its hyphen, but "10-20" may not, as digits do not sort above '9'.
  const bool afterHyphen = before.code == '-' && after.code > '9';
  return IsSpace(before.code) || afterHyphen || BreaksAnywhere(before.code) || BreaksAnywhere(after.code);
}

class Typesetter {
 public:
  Typesetter(Characters characters, const TextFrame& frame, float scale) : characters(characters), frame(frame) {
    // The scale must be set before the lines are broken, since every width depends on it.
    layout.scale = scale;
    BreakLines();
  }

  bool Fits() const {
    // The first line's leading is blank, and may stick out.
    const float height = layout.extent.y - (TextLayout::kLineHeight - 1) * layout.lines.front().size;
    // A split word counts as not fitting, so text shrinks before a word is broken. A side of zero
    // or less sets no limit.
    return !layout.splitsWord && (frame.area.width <= 0 || layout.extent.x <= frame.area.width + kSlack) &&
           (frame.area.height <= 0 || height <= frame.area.height + kSlack);
  }

  TextLayout Place() {
    const Rect& area = frame.area;
    // Upwards is positive, and this is the top edge of the block. In an area from 0 to 100, a
    // block 40 high with alignment 0.5 gets its top at 70 and its bottom at 30.
    float top = area.y + (area.height - layout.extent.y) * frame.alignment.y + layout.extent.y;
    for (int number = 0; const TextLayout::Line& line : layout.lines) {
      Vec2 pen(area.x + (area.width - line.width) * frame.alignment.x, top - TextLayout::kAscent * line.size);
      for (const int place : VisualOrder(characters.subspan(line.start, line.end - line.start))) {
        const int index = line.start + place;
        layout.placed.push_back({index, number, pen, SizeOf(index)});
        pen.x += WidthOf(index);
      }
      top -= TextLayout::kLineHeight * line.size * frame.lineSpacing;
      ++number;
    }
    // The layout is moved out, so `Place` can be called just once.
    return std::move(layout);
  }

 private:
  int Count() const { return static_cast<int>(characters.size()); }
  float SizeOf(int index) const { return characters[index].size.value_or(frame.size) * layout.scale; }
  float WidthOf(int index) const { return characters[index].advance * SizeOf(index); }

  void BreakLines() {
    // Going on while `start` equals the count gives empty text one line, which `Fits` relies on,
    // and gives text that ends in a line feed an empty last line.
    for (int start = 0; start <= Count();) {
      const int end = LineEnd(start);
      const bool wrapped = end < Count() && characters[end].code != '\n';
      AddLine(start, end, wrapped);
      // A line feed is skipped, whereas a wrapped line goes on with the character at the break.
      start = wrapped ? end : end + 1;
    }
    for (const TextLayout::Line& line : layout.lines) {
      layout.extent.x = std::max(layout.extent.x, line.width);
      layout.extent.y += TextLayout::kLineHeight * line.size * (&line == &layout.lines.back() ? 1 : frame.lineSpacing);
    }
  }

  int LineEnd(int start) {
    const float limit = frame.wrap && frame.area.width > 0 ? frame.area.width + kSlack : INFINITY;
    float width = 0;
    int lastBreak = start, end = start;
    for (; end < Count() && characters[end].code != '\n'; ++end) {
      if (end > start && MayBreakBetween(characters[end - 1], characters[end])) lastBreak = end;
      width += WidthOf(end);
      // Spaces may hang over the edge, and characters without width stay with the one before. The
      // first character is accepted however wide it is, or the loop over lines would never
      // advance.
      if (width <= limit || end == start || IsSpace(characters[end].code) || WidthOf(end) == 0) continue;
      // With a limit of 10 and characters 3 wide, "aa bb" overflows at the first "b" and breaks
      // before it, at index 3.
      if (lastBreak > start) return lastBreak;
      layout.splitsWord = true;
      break;
    }
    return end;
  }

  void AddLine(int start, int end, bool wrapped) {
    while (wrapped && end > start && IsSpace(characters[end - 1].code)) --end;
    // An empty line takes the frame's size, so that it still has height; others take that of their
    // largest character.
    TextLayout::Line line{start, end, 0, start == end ? frame.size * layout.scale : 0};
    for (int i = start; i < end; ++i) {
      line.width += WidthOf(i);
      line.size = std::max(line.size, SizeOf(i));
    }
    layout.lines.push_back(line);
  }

  Characters characters;
  // Held by reference, so the frame must outlive the typesetter.
  const TextFrame& frame;
  TextLayout layout;
};

}  // namespace

TextLayout TextLayout::Of(Characters characters, const TextFrame& frame) {
  constexpr int kSearchSteps = 7;
  Typesetter whole(characters, frame, 1);
  if (frame.minSize >= frame.size || frame.size <= 0 || whole.Fits()) return whole.Place();
  // The lower bound is taken without a trial, so text that does not fit even at `minSize` is set
  // at that size and overflows. From 32 down to 8 the bounds start at 0.25 and 1, the first trial
  // is 0.625, or size 20, and seven halvings leave them less than 0.01 apart.
  float fitting = frame.minSize / frame.size, tooLarge = 1;
  for (int step = 0; step < kSearchSteps; ++step) {
    const float middle = (fitting + tooLarge) / 2;
    (Typesetter(characters, frame, middle).Fits() ? fitting : tooLarge) = middle;
  }
  // Ends on the lower bound, not the last trial, which may have been too large.
  return Typesetter(characters, frame, fitting).Place();
}

}  // namespace engine
