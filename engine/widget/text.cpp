/*
 * Turns a string into shaped characters, places them in a frame and paints them in up to three
 * coats. Shaped keeps the characters and redoes them only when the text, weight or tags change.
 * Layout and the preferred sizes each place those characters in a frame of their own, and do so
 * again only when that frame changes. Paint, LineStarts and GlyphBoxes all read the result of
 * Layout, so they agree about where lines break.
 */
#include "engine/widget/text.h"

#include <map>

#include "engine/scene/registration.h"
#include "engine/widget/brush.h"
#include "engine/widget/typesetting/font.h"
#include "engine/widget/typesetting/text_layout.h"

namespace engine {
namespace {

constexpr float kTexelsPerEm = GlyphPicture::kTexelsPerEm;
constexpr float kSpread = GlyphPicture::kSpread;
/// The texels that are kept round a glyph's edge for smoothing it.
constexpr float kSoftEdge = 3;

/// One coat of a text: its shadow, its outline or its letters.
struct Coat {
  Color colour;
  /// How far it reaches beyond the letters.
  float thickness = 0;
  Vec2 offset;
  bool followsTags = false;
};

/// Draws glyphs grown by so many texels.
const Asset<Material>& GlyphMaterial(float growth) {
  constexpr float kStepsPerTexel = 4;
  static std::map<int, Asset<Material>> materials;
  // Growth is rounded to quarter texels so that similar sizes share a material: 1.3 becomes step
  // 5, which is 1.25.
  const int step = RoundToInt(growth * kStepsPerTexel);
  Asset<Material>& material = materials[step];
  if (!material) {
    material = Material::Create("Glyph");
    material->SetFloat("_Growth", static_cast<float>(step) / kStepsPerTexel);
    material->SetFloat("_Spread", kSpread);
  }
  return material;
}

Rect Inset(const Rect& rect, Vec2 share) {
  const Vec2 margin = rect.Size() * share;
  return {rect.x + margin.x, rect.y + margin.y, rect.width - 2 * margin.x, rect.height - 2 * margin.y};
}

void PaintCoat(Brush& brush, const std::vector<ShapedCharacter>& characters, const TextLayout& layout,
               const Coat& coat) {
  std::pair<const Texture*, float> inUse;
  for (const TextLayout::Placed& placed : layout.placed) {
    if (placed.size <= 0) continue;
    const ShapedCharacter& character = characters[placed.index];
    // Turns the thickness into ems and then texels, after scaling it as the fitted letters are.
    // The cap leaves room for the soft edge within the spread, so a very thick outline stops
    // growing.
    const float growth = std::min(coat.thickness * layout.scale / placed.size * kTexelsPerEm, kSpread - kSoftEdge);
    Color colour = coat.colour;
    // A tag's colour replaces the coat's, but the alphas multiply: 0.5 in the tag and 0.5 in the
    // text give 0.25.
    if (coat.followsTags && character.colour) colour = character.colour->WithAlpha(character.colour->a * colour.a);
    for (const ShapedGlyph& glyph : character.glyphs) {
      const GlyphPicture& picture = character.font->Picture(glyph.id);
      if (!picture.page) continue;
      const std::pair<const Texture*, float> wanted(picture.page.get(), growth);
      // The stencil is switched only when page or growth differs from the last glyph drawn, so a
      // run that shares both needs one switch.
      if (std::exchange(inUse, wanted) != wanted) brush.UseStencil(picture.page, GlyphMaterial(growth));
      // The blank part of the margin is left out, as filling pixels is what drawing costs.
      const Vec2 blank = (kSpread - kSoftEdge - growth) / (picture.area.Size() * kTexelsPerEm);
      const Rect ems = Inset(picture.area, blank);
      const Vec2 corner = placed.pen + coat.offset * layout.scale + (glyph.offset + ems.Min()) * placed.size;
      brush.AddRect({corner.x, corner.y, ems.width * placed.size, ems.height * placed.size}, Inset(picture.uv, blank),
                    colour);
    }
  }
}

/// A layout that is made anew only for another frame.
class KeptLayout {
 public:
  const TextLayout& For(const std::vector<ShapedCharacter>& characters, const TextFrame& wanted) {
    // Compares only the frame and not the characters, so it has to be replaced together with them,
    // as Text::Cache is. The first call always lays out, since `frame` is still empty.
    if (std::exchange(frame, wanted) != wanted) layout = TextLayout::Of(characters, wanted);
    return layout;
  }

 private:
  std::optional<TextFrame> frame;
  TextLayout layout;
};

}  // namespace

struct Text::Cache {
  std::string text;
  FontWeight weight;
  bool tags;
  std::vector<ShapedCharacter> characters;
  // Kept apart so that measuring does not push out the layout that is drawn.
  KeptLayout drawn, unwrapped, wrapped;
};

ENGINE_REGISTER(Text);

std::string Text::PlainText() const { return tags ? StripMarkup(text) : text; }

float Text::PreferredWidth() {
  Cache& shaped = Shaped();
  return shaped.unwrapped.For(shaped.characters, {.size = size, .minSize = size}).extent.x;
}

float Text::PreferredHeight() {
  Cache& shaped = Shaped();
  // Depends on the present width, so the width has to be settled before the height is asked for.
  const TextFrame frame{{0, 0, Area().width, 0}, {}, size, size, lineSpacing, wrap};
  return shaped.wrapped.For(shaped.characters, frame).extent.y;
}

float Text::FittedSize() { return size * Layout().scale; }

std::vector<int> Text::LineStarts() {
  const std::vector<ShapedCharacter>& characters = Shaped().characters;
  std::vector<int> starts;
  for (const TextLayout::Line& line : Layout().lines) {
    // A line may begin after the last character, where there is no offset to read; the end of the
    // text stands in.
    starts.push_back(line.start < std::ssize(characters) ? characters[line.start].offset
                                                         : static_cast<int>(text.size()));
  }
  return starts;
}

std::vector<Text::GlyphBox> Text::GlyphBoxes() {
  const std::vector<ShapedCharacter>& characters = Shaped().characters;
  std::vector<GlyphBox> boxes;
  for (const TextLayout::Placed& placed : Layout().placed) {
    const ShapedCharacter& character = characters[placed.index];
    // The pen is on the baseline, so the box starts below it by the part of the line height that
    // is not ascent. Its height is that of a full line, whatever the glyph's shape.
    const float bottom = placed.pen.y - (TextLayout::kLineHeight - TextLayout::kAscent) * placed.size;
    const Rect box{placed.pen.x, bottom, character.advance * placed.size, TextLayout::kLineHeight * placed.size};
    boxes.push_back({character.offset, placed.line, box});
  }
  return boxes;
}

void Text::PrepareGlyphs() {
  for (const ShapedCharacter& character : Shaped().characters) {
    for (const ShapedGlyph& glyph : character.glyphs) character.font->Prepare(glyph.id);
  }
}

void Text::Paint(Brush& brush) {
  if (text.empty()) return;
  // Comes before the coats, as it also brings `cache` up to date, which they read.
  const TextLayout& layout = Layout();
  const auto paint = [&](const Coat& coat) { PaintCoat(brush, cache->characters, layout, coat); };
  const auto faded = [this](Color behind) { return behind.WithAlpha(behind.a * colour.a); };
  // Painted from back to front. The shadow is as thick as the outline, so it matches the outlined
  // letters, and borrows the outline's colour when it has none.
  if (shadow != Vec2(0)) paint({faded(shadowColour.value_or(outlineColour)), outline, shadow});
  if (outline > 0) paint({faded(outlineColour), outline});
  paint({.colour = colour, .followsTags = true});
}

Text::Cache& Text::Shaped() {
  // Size, colour and alignment are left out, as they do not affect shaping. References into the
  // cache must not be kept across a change of the three that do.
  if (!cache || cache->text != text || cache->weight != weight || cache->tags != tags) {
    cache = std::make_shared<Cache>(Cache{text, weight, tags, Shape(ReadMarkup(text, tags), weight)});
  }
  return *cache;
}

const TextLayout& Text::Layout() {
  Cache& shaped = Shaped();
  // Passing the size as its own minimum leaves no room for shrinking when `bestFit` is off.
  return shaped.drawn.For(shaped.characters,
                          {Area(), FractionsOf(align), size, bestFit ? minSize : size, lineSpacing, wrap});
}

}  // namespace engine
