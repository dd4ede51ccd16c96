#pragma once

#include <future>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

enum class FontWeight;

/// A glyph as a distance field: each texel says how far it is from the outline, which lies at one half.
struct GlyphPicture {
  static constexpr int kTexelsPerEm = 64;
  /// How many texels from the outline the field reaches 0 or 1. The picture has that margin all round.
  static constexpr int kSpread = 16;

  /// Null for a glyph that has no ink.
  std::shared_ptr<Texture> page;
  /// In ems from the pen.
  Rect area;
  Rect uv;
};

/// A glyph's distance field as FreeType draws it, before it has a place on a page.
struct DrawnGlyph {
  std::vector<uint8_t> field;
  int width = 0, rows = 0;
  /// In texels from the pen.
  int left = 0, top = 0;
  bool ink = false;
};

/// One of the system's typefaces. Fonts are opened when first needed and never closed.
class Font {
 public:
  /// Roboto where it has the character, and else the heaviest font that does. Throws when the system has no fonts.
  static Font& For(char32_t character, FontWeight weight);
  /// Starts looking up the system's fonts in the background, which takes a few milliseconds.
  static void LookUpAhead();

  Font(const std::string& file, int index);

  const std::string& File() const { return file; }
  bool Has(char32_t character) const;
  /// Measures in `UnitsPerEm()`.
  hb_font_t* Shaper() const { return shaper; }
  float UnitsPerEm() const;
  /// Starts drawing a glyph in the background, for `Picture` to take, so that a text's glyphs are drawn side by side.
  void Prepare(uint32_t glyph);
  const GlyphPicture& Picture(uint32_t glyph);

 private:
  static GlyphPicture Place(const DrawnGlyph& drawn);

  std::string file;
  int index = 0;
  FT_FaceRec_* face = nullptr;
  hb_font_t* shaper = nullptr;
  std::unordered_map<uint32_t, GlyphPicture> pictures;
  std::unordered_map<uint32_t, std::future<DrawnGlyph>> drawing;
};

}  // namespace engine
