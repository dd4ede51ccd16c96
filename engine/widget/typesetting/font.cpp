#include "engine/widget/typesetting/font.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>
#include <freetype/ftoutln.h>
#include <freetype/tttables.h>
#include <hb.h>

#include <map>

#include "engine/base/background.h"
#include "engine/render/graphics.h"
#include "engine/widget/text.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;
/// How much is added to the strokes of a font that has no bold face, in 64ths of a texel.
constexpr int kEmboldening = 170;
constexpr const char* kFamilies[] = {
    "Roboto",           "Noto Sans",          "Noto Sans Arabic", "Noto Sans Thai", "Noto Sans Devanagari",
    "Noto Sans Hebrew", "WenQuanYi Micro Hei"};

/// Packs glyph pictures in shelves, on as many pages as it takes.
class GlyphPages {
 public:
  GlyphPicture Add(const DrawnGlyph& drawn) {
    const int width = drawn.width, height = drawn.rows;
    MakeRoom(width, height);
    page->Update(x, y, width, height, drawn.field);
    const Vec4 uv = Vec4(x, y + height, width, -height) / static_cast<float>(kPageSize);
    x += width;
    shelfHeight = std::max(shelfHeight, height);
    return {.page = page, .uv = {uv.x, uv.y, uv.z, uv.w}};
  }

 private:
  void MakeRoom(int width, int height) {
    if (x + width > kPageSize) {
      y += std::exchange(shelfHeight, 0);
      x = 0;
    }
    if (page && y + height <= kPageSize) return;
    // Glyphs placed once the page is on the device go there alone, a rectangle each.
    page = Texture::FromPixels(kPageSize, kPageSize, PixelFormat::Alpha);
    page->keepsPixels = false;
    x = y = shelfHeight = 0;
  }

  std::shared_ptr<Texture> page;
  int x = 0, y = 0, shelfHeight = 0;
};

FT_Library StartFreeType() {
  FT_Library freetype = nullptr;
  if (FT_Init_FreeType(&freetype) != 0) throw std::runtime_error("FreeType did not start");
  FT_Property_Set(freetype, "bsdf", "spread", &GlyphPicture::kSpread);
  return freetype;
}

FT_Face OpenFace(FT_Library freetype, const std::string& file, int index) {
  FT_Face face = nullptr;
  if (FT_New_Face(freetype, file.c_str(), index, &face) != 0) throw std::runtime_error("Cannot read the font " + file);
  FT_Set_Pixel_Sizes(face, 0, GlyphPicture::kTexelsPerEm);
  return face;
}

/// A FreeType and a face of a background job's own, since neither may be shared between threads. Opening them takes
/// a tenth of the time that drawing a glyph does, and keeping them would hold their memory on every thread.
class JobFace {
 public:
  JobFace(const std::string& file, int index) : freetype(StartFreeType()) {
    try {
      face = OpenFace(freetype, file, index);
    } catch (...) {
      FT_Done_FreeType(freetype);
      throw;
    }
  }
  ~JobFace() { FT_Done_FreeType(freetype); }
  JobFace(const JobFace&) = delete;
  JobFace& operator=(const JobFace&) = delete;

  FT_Face face = nullptr;

 private:
  FT_Library freetype;
};

using FontSets = std::map<FontWeight, FcFontSet*>;

/// The system's fonts for a weight, from best to worst.
FcFontSet* SortFonts(FontWeight weight) {
  FcPattern* pattern = FcPatternCreate();
  for (const char* family : kFamilies) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern, FC_WEIGHT, weight == FontWeight::Black ? FC_WEIGHT_BLACK : FC_WEIGHT_BOLD);
  FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
  // The user's own substitutions are left out, so that the game looks the same everywhere.
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcFontSet* fonts = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
  FcPatternDestroy(pattern);
  return fonts;
}

struct FontLibrary {
  FontLibrary() : freetype(StartFreeType()) {}

  FT_Library freetype = nullptr;
  /// For each weight, the system's fonts from best to worst.
  FontSets candidates;
  /// Those of every weight, while they are looked up in the background.
  std::future<FontSets> sorting;
  std::map<std::pair<std::string, int>, Font> opened;
  std::map<std::pair<char32_t, FontWeight>, Font*> chosen;
  GlyphPages pages;
};

FontLibrary& Library() {
  static auto* const library = new FontLibrary;
  return *library;
}

const FcFontSet& Candidates(FontWeight weight) {
  FontLibrary& library = Library();
  if (library.sorting.valid()) library.candidates = library.sorting.get();
  FcFontSet*& fonts = library.candidates[weight];
  if (!fonts) fonts = SortFonts(weight);
  if (!fonts || fonts->nfont == 0) throw std::runtime_error("No fonts are installed");
  return *fonts;
}

Font& Open(const FcPattern* font) {
  FcChar8* file = nullptr;
  int index = 0;
  FcPatternGetString(font, FC_FILE, 0, &file);
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  const std::string path = file ? reinterpret_cast<const char*>(file) : "";
  return Library().opened.try_emplace({path, index}, path, index).first->second;
}

Font& Choose(char32_t character, FontWeight weight) {
  const FcFontSet& fonts = Candidates(weight);
  for (const FcPattern* font : std::span(fonts.fonts, fonts.nfont)) {
    FcCharSet* characters = nullptr;
    FcPatternGetCharSet(font, FC_CHARSET, 0, &characters);
    if (characters && FcCharSetHasChar(characters, character)) return Open(font);
  }
  return Open(fonts.fonts[0]);
}

bool IsHeavy(FT_Face face) {
  constexpr int kSemibold = 600;
  const auto* metrics = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  return metrics && metrics->usWeightClass >= kSemibold;
}

/// Safe on any thread that owns the face.
DrawnGlyph Draw(FT_Face face, uint32_t glyph) {
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  FT_GlyphSlot slot = face->glyph;
  if (slot->outline.n_points == 0) return {};
  if (!IsHeavy(face)) {
    FT_Outline_Embolden(&slot->outline, kEmboldening);
    FT_Outline_Translate(&slot->outline, -kEmboldening / 2, -kEmboldening / 2);
  }
  // The field is made from a bitmap: made from the outline, it has flaws where contours overlap.
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return {};
  const FT_Bitmap& bitmap = slot->bitmap;
  return {.field = {bitmap.buffer, bitmap.buffer + static_cast<size_t>(bitmap.width) * bitmap.rows},
          .width = static_cast<int>(bitmap.width),
          .rows = static_cast<int>(bitmap.rows),
          .left = slot->bitmap_left,
          .top = slot->bitmap_top,
          .ink = true};
}

}  // namespace

void Font::LookUpAhead() {
  FontLibrary& library = Library();
  if (library.sorting.valid() || !library.candidates.empty()) return;
  library.sorting = Background::Run([] {
    return FontSets{{FontWeight::Black, SortFonts(FontWeight::Black)}, {FontWeight::Bold, SortFonts(FontWeight::Bold)}};
  });
}

Font& Font::For(char32_t character, FontWeight weight) {
  Font*& font = Library().chosen[{character, weight}];
  if (!font) font = &Choose(character, weight);
  return *font;
}

Font::Font(const std::string& file, int index) : file(file), index(index) {
  face = OpenFace(Library().freetype, file, index);
  hb_blob_t* bytes = hb_blob_create_from_file(file.c_str());
  hb_face_t* tables = hb_face_create(bytes, index);
  shaper = hb_font_create(tables);
  hb_face_destroy(tables);
  hb_blob_destroy(bytes);
}

bool Font::Has(char32_t character) const { return FT_Get_Char_Index(face, character) != 0; }

float Font::UnitsPerEm() const { return face->units_per_EM; }

void Font::Prepare(uint32_t glyph) {
  // Where nothing is drawn, texts are only measured.
  if (!Graphics::IsStarted() || pictures.contains(glyph) || drawing.contains(glyph)) return;
  drawing.emplace(glyph, Background::Run([file = file, index = index, glyph] {
                    const JobFace own(file, index);
                    return Draw(own.face, glyph);
                  }));
}

const GlyphPicture& Font::Picture(uint32_t glyph) {
  const auto [entry, isNew] = pictures.try_emplace(glyph);
  if (!isNew) return entry->second;
  // Pictures take their places on the pages in the order in which they are first asked for, wherever they were drawn.
  const auto drawn = drawing.find(glyph);
  if (drawn == drawing.end()) {
    entry->second = Place(Draw(face, glyph));
  } else {
    entry->second = Place(drawn->second.get());
    drawing.erase(drawn);
  }
  return entry->second;
}

GlyphPicture Font::Place(const DrawnGlyph& drawn) {
  if (!drawn.ink) return {};
  GlyphPicture picture = Library().pages.Add(drawn);
  const Vec2 size(drawn.width, drawn.rows);
  const Vec4 area =
      Vec4(drawn.left, static_cast<float>(drawn.top) - size.y, size) / static_cast<float>(GlyphPicture::kTexelsPerEm);
  picture.area = {area.x, area.y, area.z, area.w};
  return picture;
}

}  // namespace engine
