/*
 * Drives toggles, a slider, a text input and a scroll view with simulated finger, key and wheel
 * input, then checks the state they settle in. Widgets are spawned from text through Show, and
 * input is given at points measured from the middle of the screen. Input takes effect as frames
 * run, so the tests run frames between feeding it and reading a result.
 */
#include "engine/widget/button.h"
#include "engine/widget/scroll_view.h"
#include "engine/widget/slider.h"
#include "engine/widget/text.h"
#include "engine/widget/text_input.h"
#include "engine/widget/toggle.h"
#include "tests/engine/widget/widget_fixture.h"

namespace engine {
namespace {

using Controls = WidgetFixture;

TEST_F(Controls, AGroupSwitchesTheOldToggleOffBeforeTheNewOneOnAndKeepsOneOn) {
  Show(R"(
ToggleGroup: {}
/A: {rect: {at: [-100, 0]}, Image: {}, Toggle: {on: true, group: .., whenOn: Mark}, /Mark: {}}
/B: {rect: {at: [100, 0]}, Image: {}, Toggle: {group: ..}}
)");
  std::string heard;
  for (const std::string name : {"A", "B"}) {
    The<Toggle>(name).changed.Add(nullptr, [&heard, name](bool on) { heard += name + (on ? "+" : "-"); });
  }
  // The first tap moves the group from A to B. The second lands on B, which is already on and must
  // stay so, and nothing is heard.
  Tap(At(100, 0));
  Tap(At(100, 0));
  EXPECT_EQ(heard, "A-B+");
  EXPECT_FALSE(root->Child("A/Mark")->IsActive());
  The<ToggleGroup>(".").SwitchAllOff();
  EXPECT_EQ(heard, "A-B+B-");
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsRange) {
  Show(R"(
/Bar:
  rect: {size: [400, 40]}
  Image: {}
  Slider: {max: 8, wholeNumbers: true, fill: Fill, handle: Handle}
  /Fill: {rect: fill}
  /Handle: {rect: {size: 30}}
)");
  // The bar spans -200 to 200, so 90 is 290 / 400 of the way: 5.8 of 8, rounded to 6. The fill is
  // then 6 / 8 * 400 = 300 wide and ends at 100, where the handle sits.
  Tap(At(90, 0));
  EXPECT_EQ(The<Slider>("Bar").Value(), 6);
  EXPECT_EQ(The<RectTransform>("Bar/Fill").Width(), 300);
  EXPECT_TRUE(Near(ScreenCenter(*root->Child("Bar/Handle")), At(100, 0)));
  Swipe(At(0, 0), At(-300, 200));
  EXPECT_EQ(The<Slider>("Bar").Value(), 0);
}

TEST_F(Controls, AnInputEditsWholeCharactersOnlyWhileFocused) {
  Show("/Name: {rect: {}, Text: {}, TextInput: {label: ., maxLength: 3}}");
  // Nothing has focus yet, so this letter must not turn up in the text.
  InputFeed::Type("x");
  RunFrames();
  Tap(At(0, 0));
  // The limit of three keeps "aжщ". Backspace then removes щ whole, though it takes two bytes in
  // UTF-8.
  InputFeed::Type("aжщz");
  RunFrames();
  InputFeed::KeyChange(Key::Backspace, true);
  RunFrames();
  Tap(At(300, 0));
  EXPECT_FALSE(The<TextInput>("Name").IsFocused());
  EXPECT_EQ(The<Text>("Name").text, "aж");
}

class Scrolling : public WidgetFixture {
 protected:
  Scrolling() {
    Show(R"(
/List:
  rect: {size: 400}
  ScrollView: {content: Content}
  /Content:
    rect: fill_top
    ColumnLayout: {}
    SizeToContent: {height: true}
    /Row$n: {each: 20, rect: {size: [300, 100]}, Image: {}, Button: {}}
)");
  }
  ScrollView& View() { return The<ScrollView>("List"); }
  // Grows as the list scrolls towards its last row, from 0 to 20 * 100 - 400 = 1600 at rest.
  float Offset() { return View().content->AnchoredPosition().y; }
};

TEST_F(Scrolling, ADragOnAButtonFlingsTheListInsteadOfClicking) {
  int clicks = 0;
  The<Button>("List/Content/Row4").clicked.Add(nullptr, [&] { ++clicks; });
  // The finger goes down on Row4, whose middle is 350 below the list's top: 200 - 350 = -150.
  Swipe(At(0, -150), At(0, -50));
  EXPECT_EQ(clicks, 0);
  const float released = Offset();
  EXPECT_NEAR(released, 100, 20);
  RunSeconds(4);
  EXPECT_GT(Offset(), released + 100);
  EXPECT_EQ(View().velocity, Vec2(0));

  // Centring Row4 scrolls to 350 - 200 = 150, which leaves Row1, at 0 to 100, wholly out of view.
  View().CenterOn(*root->FindDeep("Row4"));
  Tap(At(0, 0));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(Pointer::ReachablePoint(*root->FindDeep("Row1")));
}

TEST_F(Scrolling, ResistsAndSpringsBackAtItsEnds) {
  // A pull of 300 beyond the start moves the list by less than 200. Hold leaves the finger down,
  // so the spring back is only looked for after FingerUp.
  Hold(At(180, 150), At(180, -150), 10);
  EXPECT_LT(Offset(), -50);
  EXPECT_GT(Offset(), -200);
  InputFeed::FingerUp(0, At(180, -150));
  RunSeconds(2);
  EXPECT_NEAR(Offset(), 0, 0.2f);

  InputFeed::FingerMove(0, At(0, 0));
  InputFeed::TurnWheel(-100);
  RunFrames();
  EXPECT_NEAR(Offset(), 1600, 0.01f);
  EXPECT_NEAR(View().NormalizedPosition().y, 0, 0.001f);
  // Normalised positions count from the bottom: (1 - 0.75) * 1600 = 400.
  View().SetVerticalPosition(0.75f);
  EXPECT_NEAR(Offset(), 400, 0.01f);

  // Index 0, the first row, stays on. The content shrinks to 100, less than the view's 400, so the
  // list has to return to 0.
  for (int row = 1; row < 20; ++row) View().content->Object().ChildAt(row)->SetActive(false);
  RunSeconds(2);
  EXPECT_NEAR(Offset(), 0, 0.2f);
}

}  // namespace
}  // namespace engine
