/*
 * Checks how a label breaks, shrinks, orders and measures its text, and how the glyphs behind it
 * are drawn into a shared page. Most tests set a text and a size through Label and read the layout
 * back without drawing a picture. The last one works on fonts directly and compares the pixels
 * that the device holds.
 */
#include "engine/widget/text.h"

#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/widget/typesetting/font.h"
#include "tests/engine/widget/widget_fixture.h"

namespace engine {
namespace {

class Typesetting : public WidgetFixture {
 protected:
  // Shows a new canvas on each call, and the reference is to that call's label. The font size of
  // 40 is the one that fitting starts from and that the width checks rely on.
  Text& Label(std::string text, Vec2 size) {
    Show("/Label: {rect: {}, Text: {size: 40}}");
    Text& label = The<Text>("Label");
    label.text = std::move(text);
    label.Transform().SetSize(size);
    return label;
  }
};

TEST_F(Typesetting, DrawsItsGlyphsAheadAFewAtATimeAndEachOnce) {
  Text& label = Label("ŽŽŴŵ", {200, 90});
  // Four letters but three different glyphs, so two are drawn and then one. The second label finds
  // its glyphs already drawn, so these counts hold only if nothing drew these letters earlier.
  EXPECT_EQ(label.DrawGlyphsAhead(2), 2);
  EXPECT_EQ(label.DrawGlyphsAhead(5), 1);
  EXPECT_EQ(label.DrawGlyphsAhead(5), 0);
  EXPECT_EQ(Label("ŵŴ", {200, 90}).DrawGlyphsAhead(5), 0);
}

TEST_F(Typesetting, ShrinksAnyScriptUntilItLiesInItsRectangle) {
  for (const char* text :
       {"A paragraph that is far too long for its box", "Достопримечательность",
        "完成所有关卡即可获得丰厚的金币奖励，快来挑战吧！", "لقد ربحت الكثير من القطع الذهبية اليوم"}) {
    Text& label = Label(text, {200, 90});
    EXPECT_LT(label.FittedSize(), 40) << text;
    EXPECT_GT(label.FittedSize(), 12) << text;
    // The label's 200 by 90 around its middle, with 1 unit to spare at the sides and 5 above and
    // below.
    const Rect roomy{-101, -50, 202, 100};
    for (const Text::GlyphBox& glyph : label.GlyphBoxes()) {
      EXPECT_TRUE(roomy.Contains(glyph.box.Min()) && roomy.Contains(glyph.box.Max())) << text;
    }
  }
}

TEST_F(Typesetting, BreaksBetweenWordsAndFitsItsPreferredSize) {
  Text& label = Label("one two three\n\nfour", {170, 400});
  // Offsets into the text: "three" starts at 8, the empty line at 14 and "four" at 15. At the
  // preferred width the break at 8 goes, while those made by newlines stay.
  EXPECT_EQ(label.LineStarts(), (std::vector{0, 8, 14, 15}));
  label.Transform().SetWidth(label.PreferredWidth());
  label.Transform().SetHeight(label.PreferredHeight());
  EXPECT_EQ(label.LineStarts(), (std::vector{0, 14, 15}));
  EXPECT_EQ(label.FittedSize(), 40);
}

TEST_F(Typesetting, OrdersArabicFromTheRightButNotItsNumbers) {
  std::vector<int> offsets;
  for (const Text::GlyphBox& glyph : Label("من 12", {400, 100}).GlyphBoxes()) offsets.push_back(glyph.offset);
  // Boxes run from left to right, and offsets count bytes: the digits 5 and 6 keep their order,
  // then come the space at 4 and the two-byte letters at 2 and 0.
  EXPECT_EQ(offsets, (std::vector{5, 6, 4, 2, 0}));
}

TEST_F(Typesetting, FollowsKnownTagsAndShowsTheRest) {
  // A stray closing tag of a known kind is dropped, while an unknown tag, a lone "<" and an
  // invalid byte stay in the text.
  EXPECT_EQ(Label("<color=#ff0000>1</color> < 2 <x></size>\xff", {400, 100}).PlainText(), "1 < 2 <x>\xff");
  const float plain = Label("88", {400, 100}).PreferredWidth();
  // One 8 at size 80 and one at 40 are as wide as three at 40, against two in the plain text: 3 /
  // 2 = 1.5. The tag with a bad colour adds no width.
  EXPECT_NEAR(Label("<color=nonsense><size=80>8</size>8", {400, 100}).PreferredWidth(), plain * 1.5f, 0.1f);
}

/// A glyph's distance field, row by row, as the device holds it.
std::vector<float> FieldOf(const GlyphPicture& picture) {
  // The height in uv is negative, so y + height is the edge with the lower row, and the sign is
  // turned for the size. With y = 0.5 and height = -0.25, rows 256 to 511 are read. Rounding
  // brings the fractions of the 1024 page back to whole pixels.
  const glm::ivec2 corner = glm::round(Vec2(picture.uv.x, picture.uv.y + picture.uv.height) * 1024.0f);
  const glm::ivec2 size = glm::round(Vec2(picture.uv.width, -picture.uv.height) * 1024.0f);
  const std::shared_ptr<Texture> page = Graphics::ReadBack(*picture.page);
  std::vector<float> field;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) field.push_back(page->PixelAt(corner.x + x, corner.y + y).a);
  }
  return field;
}

TEST(Glyphs, ThoseDrawnInTheBackgroundAreDrawnAsAtOnceAndPlacedInTheOrderAskedFor) {
  const Window window{{.offscreen = true}};
  const std::string& file = Font::For(U'W', FontWeight::Black).File();
  Font ahead(file, 0), atOnce(file, 0);
  constexpr uint32_t kFirst = 60, kSecond = 61;
  // Prepared in the reverse of the order in which the pictures are asked for; only the latter may
  // decide their places.
  ahead.Prepare(kSecond);
  ahead.Prepare(kFirst);
  const GlyphPicture first = ahead.Picture(kFirst), second = ahead.Picture(kSecond);
  ASSERT_TRUE(first.page && second.page);
  EXPECT_LT(first.uv.x, second.uv.x);
  // The page goes to the device whole and lets its pixels go; a glyph placed after that is sent there alone.
  const std::vector<float> drawnAhead = FieldOf(first);
  // Asked for only after FieldOf has read the page, so that this glyph takes the other way to the
  // device. This font prepared nothing ahead.
  const GlyphPicture reference = atOnce.Picture(kFirst);
  ASSERT_EQ(reference.page, first.page);
  EXPECT_EQ(first.area, reference.area);
  // Two empty fields would be equal too, so the glyph must first be seen to hold something.
  EXPECT_GT(std::ranges::max(drawnAhead), 0.5f);
  EXPECT_EQ(drawnAhead, FieldOf(reference));
  EXPECT_EQ(reference.page->MemoryBytes(), int64_t{1024} * 1024) << "held on the device alone";
}

}  // namespace
}  // namespace engine
