#pragma once

#include <string>
#include <unordered_map>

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

/// One of the system's typefaces. Fonts are opened when first needed and never closed.
class Font {
 public:
  /// Roboto where it has the character, and else the heaviest font that does. Throws when the system has no fonts.
  static Font& For(char32_t character, FontWeight weight);

  Font(const std::string& file, int index);

  bool Has(char32_t character) const;
  /// Measures in `UnitsPerEm()`.
  hb_font_t* Shaper() const { return shaper; }
  float UnitsPerEm() const;
  const GlyphPicture& Picture(uint32_t glyph);
  bool HasPicture(uint32_t glyph) const { return pictures.contains(glyph); }

 private:
  GlyphPicture Render(uint32_t glyph) const;

  FT_FaceRec_* face = nullptr;
  hb_font_t* shaper = nullptr;
  std::unordered_map<uint32_t, GlyphPicture> pictures;
};

}  // namespace engine
