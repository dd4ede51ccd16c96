/*
 * Checks where rectangles end up on the screen: from their anchors, after changes of parent or
 * position, and inside row, column and grid layouts. Expected values are worked out by hand from
 * the text descriptions, in pixels where ScreenArea is used and in canvas units for sizes and
 * positions. A frame is run after a change that layout has to follow, such as a new screen size or
 * a child switched off.
 */
#include "engine/widget/layout.h"

#include "engine/asset/fields.h"
#include "tests/engine/widget/widget_fixture.h"

namespace engine {
namespace {

using Rectangles = WidgetFixture;

TEST_F(Rectangles, FollowTheirAnchorsWhenTheScreenGrowsTaller) {
  // Expected corners are in pixels from the bottom left. At a width of 320 a unit is 320 / 640 =
  // 0.5 pixels, so a size of [200, 100] covers 100 by 50 around the middle (160, 350). Four
  // margins run left, bottom, right, top: the last case ends at 320 - 30 = 290 and 700 - 40 = 660.
  const struct {
    std::string rect;
    Vec2 min, max;
  } cases[] = {
      {"fill", {0, 0}, {320, 700}},
      {"{size: [200, 100]}", {110, 325}, {210, 375}},
      {"{anchor: top_left, at: [20, -20], size: 80}", {10, 650}, {50, 690}},
      {"{anchor: bottom_right, pivot: center, size: 80}", {300, -20}, {340, 20}},
      {"{anchor: fill_top, size: [0, 100], margin: [40, 0]}", {20, 650}, {300, 700}},
      {"{anchor: fill, margin: [20, 40, 60, 80]}", {10, 20}, {290, 660}},
  };
  for (const auto& c : cases) {
    // Each case is laid out at the design size first, so that it is the change of size that gets
    // tested.
    Screen::SetSize(640, 1136);
    Show("/Plain: {/Box: {rect: " + c.rect + "}}");
    Screen::SetSize(320, 700);
    RunFrames();
    const Rect area = ScreenArea(*root->Child("Plain/Box"));
    EXPECT_TRUE(Near(area.Min(), c.min)) << c.rect;
    EXPECT_TRUE(Near(area.Max(), c.max)) << c.rect;
  }
}

TEST_F(Rectangles, KeepAnchoredAndLocalPositionInStepThroughCopiesClipsAndNewParents) {
  Show("/Box: {rect: {anchor: top, at: [0, -68]}}\n/Small: {rect: {at: [100, 0], size: 200}}");
  RectTransform& box = The<RectTransform>("Box");
  // The canvas is 1136 high, so its top anchor is at 568, and a local height of 400 is 400 - 568 =
  // -168 from it.
  box.Object().SetLocalPosition({30, 400, 0});
  EXPECT_TRUE(Near(box.AnchoredPosition(), {30, -168}));

  // A copy keeps its anchored position, not its local one: the top of Small is at 100, and 100 -
  // 168 = -68. Back under the root, LocalPose gives 568 - 168 = 400 again.
  const Ref<SceneObject> copy = box.Object().Instantiate(root->Child("Small"));
  EXPECT_TRUE(Near(copy->LocalPosition(), {30, -68}));
  copy->SetParent(root, Keep::LocalPose);
  EXPECT_TRUE(Near(copy->LocalPosition(), {30, 400}));
  copy->SetParent(root->Child("Small"), Keep::WorldPose);
  EXPECT_TRUE(Near(ScreenCenter(*copy), ScreenCenter(box.Object())));

  *box.Fields().Find("at")->As<Vec2>() = {5, -8};
  // The field was written in place, so the transform is told before its local position is read:
  // 568 - 8 = 560.
  box.OnFieldsChanged();
  EXPECT_TRUE(Near(box.Object().LocalPosition(), {5, 560}));
}

TEST_F(Rectangles, ACanvasThatIsMovedIntoAnotherFillsItsNewParent) {
  Show("/Small: {rect: {size: 200}}");
  const Ref<SceneObject> panel = SpawnFromText("Canvas: {}");
  panel->SetParent(root->Child("Small"), Keep::LocalPose);
  RunFrames();
  EXPECT_EQ(ScreenArea(*panel), ScreenArea(*root->Child("Small")));
}

TEST_F(Rectangles, NestedGroupsPlaceTheirActiveChildrenAndGrowToHoldThem) {
  Show(R"(
/Column:
  rect: {pivot: top, size: 300}
  ColumnLayout: {spacing: 10, padding: 5}
  SizeToContent: {height: true}
  /Row:
    rect: {size: [290, 40]}
    RowLayout: {spacing: 10, align: right}
    /Item$n: {each: 3, rect: {size: 40}}
  /Grid:
    rect: {size: 290}
    GridLayout: {cellSize: 90, spacing: 10}
    SizeToContent: {height: true}
    /Cell$n: {each: 4, rect: {}}
)");
  // Three cells fit a row of the grid (3 * 90 + 2 * 10 = 280 of 290), so four need two rows, 190
  // high. With padding and spacing: 5 + 40 + 10 + 190 + 5 = 250.
  EXPECT_EQ(The<RectTransform>("Column").Height(), 250);
  EXPECT_TRUE(Near(ScreenCenter(*root->FindDeep("Item1")), At(25, -25)));
  EXPECT_TRUE(Near(ScreenCenter(*root->FindDeep("Cell4")), At(-100, -200)));
  root->FindDeep("Item3")->SetActive(false);
  root->FindDeep("Cell1")->SetActive(false);
  RunFrames();
  // Three active cells fit one row: 5 + 40 + 10 + 90 + 5 = 150. The two items left, 90 wide
  // together, stay against the right edge at 145, so the first is centred at 145 - 90 + 20 = 75.
  EXPECT_EQ(The<RectTransform>("Column").Height(), 150);
  EXPECT_TRUE(Near(ScreenCenter(*root->FindDeep("Item1")), At(75, -25)));
}

}  // namespace
}  // namespace engine
