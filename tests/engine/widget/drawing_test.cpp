#include "engine/asset/resources.h"
#include "engine/platform/window.h"
#include "engine/render/effects/sprite_quads.h"
#include "engine/render/gpu/gpu_program.h"
#include "engine/render/gpu/gpu_texture.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/object_template.h"
#include "engine/widget/image.h"
#include "tests/engine/widget/widget_fixture.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

class WidgetDrawing : public WidgetFixture, protected EmptyScenes {
 protected:
  Color SeenAt(int x, int y) const { return picture->PixelAt(320 + x, 568 - y); }
  /// A camera's view of a white box before a blue canvas, with a red dot over it on the overlay.
  void ShowViewUnderADot() {
    SpawnFromText(R"(
/Eye: {Camera: {}}
/Back: {Canvas: {camera: ../Eye, planeDistance: 20}, Image: {colour: "#0000ff"}}
/Model: {at: [0, 0, 10], model: {box: 2, colour: white}}
)");
    Show(R"(/Dot: {rect: {size: 20}, Image: {colour: "#ff0000"}})");
  }

  Window window{{.offscreen = true}};
  std::shared_ptr<Texture> picture;
};

TEST_F(WidgetDrawing, AModelShowsBetweenTwoCanvases) {
  SpawnFromText(R"(
/Eye: {Camera: {}}
/Front: {Canvas: {camera: ../Eye, planeDistance: 5}, /Dot: {rect: {size: 20}, Image: {colour: "#ff0000"}}}
/Model: {at: [0, 0, 10], model: {box: 2, colour: black}}
/Back: {Canvas: {camera: ../Eye, planeDistance: 20}, Image: {colour: "#0000ff"}}
)");
  picture = Graphics::Capture();
  EXPECT_EQ(SeenAt(0, 0), kRed);
  EXPECT_LT(SeenAt(50, 0).b, 0.2f);
  EXPECT_EQ(SeenAt(-319, 567), kBlue);
}

TEST_F(WidgetDrawing, WhileTheOverlayCoversTheScreenOnlyItIsDrawnAndThenTheViewReturnsAPartAFrame) {
  ShowViewUnderADot();
  EXPECT_TRUE(Graphics::DrawsWholeViews());
  Graphics::SetCoveredByOverlay(true);
  picture = Graphics::Capture();
  EXPECT_EQ(SeenAt(0, 0), kRed);
  EXPECT_EQ(SeenAt(50, 0), kBlack);
  EXPECT_FALSE(Graphics::DrawsWholeViews());

  // Solid things come first, blended ones such as the canvas in the view last.
  Graphics::SetCoveredByOverlay(false);
  picture = Graphics::Capture();
  EXPECT_GT(SeenAt(50, 0).r, 0.2f);
  EXPECT_NE(SeenAt(-319, 567), kBlue);
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_FALSE(Graphics::DrawsWholeViews()) << frame;
    RunFrames();
  }
  EXPECT_TRUE(Graphics::DrawsWholeViews());
  picture = Graphics::Capture();
  EXPECT_EQ(SeenAt(-319, 567), kBlue);
  // Only the end of a cover starts it again.
  Graphics::SetCoveredByOverlay(false);
  EXPECT_TRUE(Graphics::DrawsWholeViews());
}

TEST_F(WidgetDrawing, AViewDrawnWholeUnderTheOverlayIsNotDrawnAgainUntilTheOverlayLetsItBeSeen) {
  ShowViewUnderADot();
  Graphics::SetHiddenByOverlay(true);
  Graphics::SetCoveredByOverlay(true);
  Graphics::SetCoveredByOverlay(false);
  Graphics::SetDrawsEveryFrame(false);
  while (!Graphics::DrawsWholeViews()) RunFrames();
  // The frame draws the view whole once, for the rasteriser to make its code, yet fills next to none of it, which is
  // hidden; after it, only the overlay is drawn.
  picture = Graphics::Capture();
  const int whole = Graphics::Counts().draws;
  EXPECT_NE(SeenAt(-319, 567), kBlue);
  Graphics::SetDrawsEveryFrame(true);
  picture = Graphics::Capture();
  EXPECT_LT(Graphics::Counts().draws, whole);
  EXPECT_EQ(SeenAt(0, 0), kRed);
  EXPECT_EQ(SeenAt(-319, 567), kBlack);
  EXPECT_TRUE(Graphics::DrawsWholeViews());

  Graphics::SetHiddenByOverlay(false);
  picture = Graphics::Capture();
  EXPECT_EQ(Graphics::Counts().draws, whole);
  EXPECT_EQ(SeenAt(-319, 567), kBlue);
  // A new cover starts it all again.
  Graphics::SetHiddenByOverlay(true);
  Graphics::SetCoveredByOverlay(true);
  Graphics::SetCoveredByOverlay(false);
  while (!Graphics::DrawsWholeViews()) RunFrames();
  EXPECT_EQ(Graphics::Counts().draws, whole);
  Graphics::SetHiddenByOverlay(false);
}

TEST_F(WidgetDrawing, UnderTheOverlayTheWaysOfDrawingThatOnlyEffectsUseAreMetAFrameEachAfterTheWholeView) {
  SpawnFromText(R"(
/Eye: {Camera: {}}
/Model: {at: [3, 0, 10], model: {box: 2, colour: white}}
)");
  Graphics::PrepareViews();
  Graphics::SetHiddenByOverlay(true);
  Graphics::SetCoveredByOverlay(true);
  Graphics::SetCoveredByOverlay(false);
  while (!Graphics::DrawsWholeViews()) RunFrames();
  // Each is drawn in the middle of the view, where nothing else is, and changes no pixel.
  std::vector<int> draws;
  for (int frame = 0; frame < 12; ++frame) {
    picture = Graphics::Capture();
    draws.push_back(Graphics::Counts().draws);
    EXPECT_EQ(SeenAt(0, 0), kBlack) << frame;
  }
  EXPECT_THAT(draws, testing::ElementsAre(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0));
  Graphics::SetHiddenByOverlay(false);
}

// A smooth model in the fog is drawn in a way that no faceted one is, and the first shadow that follows a model in a
// way that no other drawing is: made from a template only after the views were prepared, it compiles nothing and meets
// no new way of drawing, near or where the fog reaches, if it was named then.
TEST_F(WidgetDrawing, UnderTheOverlayTheModelsOfATemplateToComeAreMetInEachWayThatTheyWillBeDrawn) {
  SpawnFromText(R"(
/Air: {Environment: {fog: true, fogStart: 40, fogEnd: 60, groundHeight: -2}}
/Eye: {Camera: {}}
/Model: {at: [3, 0, 10], model: {box: 2, colour: white}}
)");
  Resources::Define(R"(
path: Later/Smooth
ModelRenderer: {shadow: true, mesh: {lathe: [[0, -1], [0.5, 0], [0, 1]], sides: 8, smooth: true, colour: white}}
)");
  Graphics::NoteWaysOfDrawing(true);
  Graphics::PrepareViews({Resources::Require<ObjectTemplate>("Later/Smooth")});
  Graphics::SetHiddenByOverlay(true);
  Graphics::SetCoveredByOverlay(true);
  Graphics::SetCoveredByOverlay(false);
  while (!Graphics::DrawsWholeViews()) RunFrames();
  // The model near and in the fog, its shadow (the faces counted, then what they cover), then the effects' specks,
  // each in a frame of its own and within one pixel.
  std::vector<int> draws;
  for (int frame = 0; frame < 16; ++frame) {
    picture = Graphics::Capture();
    draws.push_back(Graphics::Counts().draws);
    EXPECT_EQ(SeenAt(-50, 50), kBlack) << frame;
  }
  EXPECT_THAT(draws, testing::ElementsAre(1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0));
  Graphics::SetHiddenByOverlay(false);

  const int compiled = GpuProgram::CompiledCount(), ways = Graphics::WaysOfDrawing();
  for (const float distance : {5.0f, 50.0f}) Spawn("Later/Smooth")->SetPosition({0, 0, distance});
  picture = Graphics::Capture();
  EXPECT_NE(SeenAt(0, 0), kBlack) << "the models are in view";
  EXPECT_EQ(GpuProgram::CompiledCount(), compiled);
  EXPECT_EQ(Graphics::WaysOfDrawing(), ways);
  Graphics::NoteWaysOfDrawing(false);
}

TEST_F(WidgetDrawing, MasksFillsGroupsAndOutlinesShow) {
  Show(R"(
Image: {colour: black}
/Mask: {rect: {at: [0, 400]}, RectMask: {}, /Wide: {rect: {size: 200}, Image: {}}}
/Clock: {rect: {at: [0, 200]}, Image: {fill: clockwise, fillAmount: 0.3}}
/Faded: {rect: {at: [0, -300]}, GroupAlpha: {alpha: 0.5}, /White: {Image: {}}}
/Tinted: {rect: {at: [0, -200]}, Image: {colour: "#ffffff80"}}
/Letter: {Text: {text: I, size: 200, colour: "#ff0000", outline: 20, outlineColour: "#0000ff"}}
)");
  picture = Graphics::Capture();
  EXPECT_EQ(SeenAt(45, 400), kWhite);
  EXPECT_EQ(SeenAt(55, 400), kBlack);
  EXPECT_EQ(SeenAt(45, 245), kWhite);
  EXPECT_EQ(SeenAt(20, 160), kBlack);
  // A colour that lets what lies beneath show still blends, though a whole one replaces it.
  EXPECT_NEAR(SeenAt(0, -300).r, 0.5f, 0.02f);
  EXPECT_NEAR(SeenAt(0, -200).g, 0.5f, 0.02f);
  EXPECT_EQ(SeenAt(0, 0), kRed);
  EXPECT_EQ(SeenAt(30, 0), kBlue);
  EXPECT_EQ(SeenAt(44, 0), kBlack);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(WidgetDrawing, ALargePictureWithAClearMiddleOrSparseLinesLooksAsIfItWereDrawnWhole) {
  // A fill that uncovers everything draws the whole quad, as every picture once was. The ring is drawn as its band or
  // its parts, the reticle's lines and the lopsided sight as their parts, and the scope's tube as its band and, apart,
  // its solid corners, which blend as the picture would while they fade, and are left in it when it adds its light; a
  // picture of one colour is all solid part.
  struct Case {
    std::string_view sprite, look;
    int least;
  };
  for (const auto& [sprite, look, least] :
       {Case{"fx_ring", "colour: white", 1000}, Case{"scope_reticle", "colour: white", 500},
        Case{"sight_lob", "colour: white", 500}, Case{"scope_tube", "colour: white", 20000},
        Case{"scope_tube", "colour: \"#ffffff80\"", 20000}, Case{"scope_tube", "additive: true", 20000},
        Case{"white", "colour: ink", 80000}}) {
    Show(fmt::format(R"(
Image: {{colour: "#204080"}}
/Band: {{rect: {{at: [-160, 0], size: 300}}, Image: {{sprite: {0}, {1}}}}}
/Whole: {{rect: {{at: [160, 0], size: 300}}, Image: {{sprite: {0}, {1}, fill: from_left}}}}
)",
                     sprite, look));
    picture = Graphics::Capture();
    EXPECT_GT(Graphics::Counts().triangles, 2 + 2 + 8) << sprite;
    int shown = 0;
    for (int y = -150; y < 150; ++y) {
      for (int x = -150; x < 150; ++x) {
        const Color band = SeenAt(x - 160, y), whole = SeenAt(x + 160, y);
        ASSERT_LT(glm::distance(band.ToVec4(), whole.ToVec4()), 2.5f / 255)
            << sprite << " with " << look << ": " << x << ", " << y;
        shown += band != Color::FromHex(0x204080);
      }
    }
    EXPECT_GT(shown, least) << sprite;
  }
  EXPECT_TRUE(HasSolidPart(*Resources::Require<Sprite>("scope_tube")));
}

TEST_F(WidgetDrawing, AReticleWhosePageHoldsOnlyItsPartsShowsEachLineWhereItIsDrawn) {
  constexpr Color kBackground = Color::FromHex(0x204080);
  Show(R"(
Image: {colour: "#204080"}
/Reticle: {rect: {size: 580}, Image: {sprite: scope_reticle}}
)");
  picture = Graphics::Capture();
  // The four posts, a line and its ticks, at one pixel a unit from the middle.
  for (const auto [x, y] : {std::pair{0, 220}, {220, 0}, {0, -220}, {-220, 0}, {0, 100}, {-100, 0}, {-40, 5}}) {
    EXPECT_LT(SeenAt(x, y).ToVec4().b, 0.2f) << x << ", " << y;
  }
  EXPECT_GT(SeenAt(0, 0).r, 0.6f);
  for (const auto [x, y] : {std::pair{100, 100}, {-150, 60}, {20, -250}, {250, 250}}) {
    EXPECT_EQ(SeenAt(x, y), kBackground) << x << ", " << y;
  }
}

TEST_F(WidgetDrawing, ASlicedPictureLeavesOutOnlyAMiddleThatShowsNothing) {
  constexpr Color kBackground = Color::FromHex(0x204080);
  Show(R"(
Image: {colour: "#204080"}
/Frame: {rect: {at: [0, 200], size: [400, 300]}, Image: {sprite: frame}}
)");
  picture = Graphics::Capture();
  // The background's quad and eight of the frame's nine.
  EXPECT_EQ(Graphics::Counts().triangles, 2 + 16);
  EXPECT_EQ(SeenAt(0, 200), kBackground);
  EXPECT_EQ(SeenAt(-197, 200), kWhite);
  EXPECT_EQ(SeenAt(0, 347), kWhite);

  Show("/Panel: {rect: {at: [0, -250], size: [400, 300]}, Image: {sprite: panel}}");
  picture = Graphics::Capture();
  EXPECT_EQ(Graphics::Counts().triangles, 2 + 16 + 18);
  EXPECT_NE(SeenAt(0, -250), kBackground);
}

TEST_F(WidgetDrawing, AFrameWithAClearInnerBorderLooksAsIfItsEdgesWereDrawnWhole) {
  // The same picture, claiming nothing of where it shows, is drawn cell by whole cell.
  Show(R"(
Image: {colour: "#204080"}
/Cut: {rect: {at: [0, 250], size: [500, 300]}, Image: {sprite: frame, borderScale: 1.5}}
/Whole: {rect: {at: [0, -250], size: [500, 300]}, Image: {sprite: frame, borderScale: 1.5}}
)");
  Sprite claimsNothing = *Resources::Require<Sprite>("frame");
  claimsNothing.reach = Sprite().reach;
  The<Image>("Whole").sprite = Asset<Sprite>(std::make_shared<Sprite>(claimsNothing));
  RunFrames();
  picture = Graphics::Capture();
  int shown = 0;
  for (int y = -150; y < 150; ++y) {
    for (int x = -250; x < 250; ++x) {
      const Color cut = SeenAt(x, y + 250), whole = SeenAt(x, y - 250);
      ASSERT_LT(glm::distance(cut.ToVec4(), whole.ToVec4()), 2.5f / 255) << x << ", " << y;
      shown += cut != Color::FromHex(0x204080);
    }
  }
  EXPECT_GT(shown, 2000);
}

TEST_F(WidgetDrawing, AWidgetScaledToNothingLeavesItsPageOffTheDeviceUntilItGrows) {
  const std::shared_ptr<Texture> page = Resources::Require<Sprite>("panel")->GetTexture();
  GpuTexture::Release(*page);
  Show("/Badge: {scale: [1, 0, 1], /Panel: {rect: {size: [96, 104]}, Image: {sprite: panel}}}");
  picture = Graphics::Capture();
  EXPECT_FALSE(GpuTexture::IsOnDevice(*page));
  EXPECT_EQ(SeenAt(0, 0), kBlack);

  root->Child("Badge")->SetLocalScale(1);
  picture = Graphics::Capture();
  EXPECT_TRUE(GpuTexture::IsOnDevice(*page));
  EXPECT_EQ(SeenAt(0, 0), Color::FromHex(0xfff7e3));
}

TEST_F(WidgetDrawing, ASpritePageIsSentHalvedToASmallScreenAndWholeOnceTheScreenGrows) {
  const std::shared_ptr<Texture> page = Resources::Require<Sprite>("panel")->GetTexture();
  const glm::ivec2 whole = page->Size();
  GpuTexture::Release(*page);
  // 0.85 pixels a design unit, where the page has 2. The panel keeps its fill and its rim at the bottom.
  Screen::SetSize(540, 960);
  Show("/Panel: {rect: {size: [96, 104]}, Image: {sprite: panel}}");
  EXPECT_EQ(GpuTexture::Bind(page.get()).Size(), (whole + 1) / 2);
  picture = Graphics::Capture();
  EXPECT_EQ(picture->PixelAt(270, 480), Color::FromHex(0xfff7e3));
  EXPECT_EQ(picture->PixelAt(270, 480 + 40), Color::FromHex(0xd9c79b));

  Screen::SetSize(1080, 1920);
  RunFrames();
  EXPECT_EQ(GpuTexture::Bind(page.get()).Size(), whole);
}

}  // namespace
}  // namespace engine
