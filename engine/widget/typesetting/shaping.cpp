/*
 * Text is cut at its line feeds into paragraphs, and each gets its fonts, then its direction
 * levels, and then its glyphs. The first two must be settled before the third, because HarfBuzz
 * shapes one run at a time and a run has a single font, direction and script. Glyphs are filed
 * under the character they came from, which keeps reading order. `VisualOrder` is applied to
 * single lines, since the order from left to right depends on where lines break.
 */
#include "engine/widget/typesetting/shaping.h"

#include <fribidi.h>
#include <hb.h>

#include "engine/widget/typesetting/font.h"

namespace engine {
namespace {

/// Unknown for spaces, digits and marks, which go with their neighbours.
hb_script_t ScriptOf(char32_t code) {
  const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), code);
  return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED ? HB_SCRIPT_UNKNOWN : script;
}

// Such characters keep the font of the one before when it has them, because a change of font would
// end the run and part a mark from its letter.
bool ClingsToPrevious(char32_t code) {
  constexpr char32_t kArabicStretch = 0x640;
  const auto category = hb_unicode_general_category(hb_unicode_funcs_get_default(), code);
  return code == kArabicStretch || category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
         category == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

void ChooseFonts(std::span<ShapedCharacter> paragraph, FontWeight weight) {
  // Null at the start of a paragraph, so its first character gets a font of its own choosing even
  // if it is a mark.
  Font* font = nullptr;
  for (ShapedCharacter& character : paragraph) {
    if (!font || !ClingsToPrevious(character.code) || !font->Has(character.code)) {
      font = &Font::For(character.code, weight);
    }
    character.font = font;
  }
}

void ChooseDirections(std::span<ShapedCharacter> paragraph, const std::vector<uint32_t>& codes) {
  const auto length = static_cast<FriBidiStrIndex>(codes.size());
  std::vector<FriBidiCharType> types(length);
  std::vector<FriBidiBracketType> brackets(length);
  std::vector<FriBidiLevel> levels(length);
  // The paragraph's direction is left to its first strongly directed letter.
  FriBidiParType direction = FRIBIDI_PAR_ON;
  fribidi_get_bidi_types(codes.data(), length, types.data());
  fribidi_get_bracket_types(codes.data(), length, types.data(), brackets.data());
  // On failure the levels stay 0, and the paragraph runs from left to right.
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data())) return;
  for (int i = 0; i < length; ++i) paragraph[i].level = levels[i];
}

/// The end of the characters from `start` on that share a font, a direction and a script.
size_t RunEnd(std::span<const ShapedCharacter> paragraph, size_t start) {
  // Stays unknown until a character with a script of its own turns up, so leading digits and
  // spaces join what follows: "12 abc" is one Latin run. The character at `start` never ends the
  // run, so the result is always past `start` and the loop in `ShapeParagraph` moves on.
  hb_script_t script = HB_SCRIPT_UNKNOWN;
  for (size_t end = start; end < paragraph.size(); ++end) {
    const hb_script_t own = ScriptOf(paragraph[end].code);
    if (script == HB_SCRIPT_UNKNOWN) script = own;
    if (paragraph[end].font != paragraph[start].font || paragraph[end].level != paragraph[start].level) return end;
    if (own != HB_SCRIPT_UNKNOWN && own != script) return end;
  }
  return paragraph.size();
}

void ShapeRun(std::span<ShapedCharacter> paragraph, const std::vector<uint32_t>& codes, size_t start, size_t end) {
  const Font& font = *paragraph[start].font;
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
  // HarfBuzz gets the whole paragraph but shapes just this stretch. It sees the neighbours, so
  // Arabic letters can take their joined forms at a run's edge, and its cluster numbers count from
  // the paragraph's start, which is why they index `paragraph` directly below.
  hb_buffer_add_utf32(buffer.get(), codes.data(), static_cast<int>(codes.size()), start, static_cast<int>(end - start));
  hb_buffer_set_direction(buffer.get(), paragraph[start].level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  // Fills in the script and language; the direction set above stays.
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(font.Shaper(), buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  for (unsigned i = 0; i < count; ++i) {
    ShapedCharacter& character = paragraph[glyphs[i].cluster];
    const Vec2 offset = Vec2(places[i].x_offset, places[i].y_offset) / font.UnitsPerEm();
    // Several glyphs of one character stand side by side: after a first glyph 0.5 em wide, the
    // second starts at 0.5, and with a width of 0.1 the character's advance becomes 0.6.
    character.glyphs.push_back({glyphs[i].codepoint, offset + Vec2(character.advance, 0)});
    character.advance += static_cast<float>(places[i].x_advance) / font.UnitsPerEm();
  }
}

void ShapeParagraph(std::span<ShapedCharacter> paragraph, FontWeight weight) {
  if (paragraph.empty()) return;
  std::vector<uint32_t> codes;
  for (const ShapedCharacter& character : paragraph) codes.push_back(character.code);
  ChooseFonts(paragraph, weight);
  ChooseDirections(paragraph, codes);
  for (size_t start = 0, end = 0; start < paragraph.size(); start = end) {
    end = RunEnd(paragraph, start);
    ShapeRun(paragraph, codes, start, end);
  }
}

}  // namespace

std::vector<ShapedCharacter> Shape(const std::vector<StyledCharacter>& characters, FontWeight weight) {
  std::vector<ShapedCharacter> shaped;
  for (const StyledCharacter& character : characters) shaped.push_back({character});
  size_t start = 0;
  // Runs one step past the last character so that the final paragraph is shaped too. For "ab\ncd"
  // the stretches are 0 to 2 and 3 to 5; the line feed itself keeps a null font, no glyphs and no
  // width.
  for (size_t end = 0; end <= shaped.size(); ++end) {
    if (end < shaped.size() && shaped[end].code != '\n') continue;
    ShapeParagraph(std::span(shaped).subspan(start, end - start), weight);
    start = end + 1;
  }
  return shaped;
}

std::vector<int> VisualOrder(std::span<const ShapedCharacter> line) {
  std::vector<int> order(line.size());
  std::iota(order.begin(), order.end(), 0);
  if (line.empty()) return order;
  std::vector<FriBidiLevel> levels;
  for (const ShapedCharacter& character : line) levels.push_back(character.level);
  // The levels are final, so every character passes for a plain letter.
  const std::vector<FriBidiCharType> types(line.size(), FRIBIDI_TYPE_LTR);
  // FriBidi rearranges the indices in `order` along with the levels: levels 0 0 1 1 1 give 0 1 4 3
  // 2.
  std::ignore = fribidi_reorder_line(0, types.data(), static_cast<FriBidiStrIndex>(line.size()), 0, FRIBIDI_PAR_LTR,
                                     levels.data(), nullptr, order.data());
  return order;
}

}  // namespace engine
