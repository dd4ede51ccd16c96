/*
 * Checks which widget a touch reaches and which events follow from it. Points go either straight
 * to Pointer, which answers what lies there, or through simulated fingers, whose presses, releases
 * and clicks are heard through signals. Both ways depend on what covers a widget, how it is
 * clipped and whether its group takes input.
 */
#include "engine/widget/pointer.h"

#include "engine/widget/button.h"
#include "engine/widget/graphic.h"
#include "engine/widget/pointer_trigger.h"
#include "tests/engine/widget/widget_fixture.h"

namespace engine {
namespace {

using Touches = WidgetFixture;

TEST_F(Touches, AreStoppedOnlyByWhatShouldStopThem) {
  // Each cover lies over Below, and hit names the widget found at the middle. The first triangle's
  // long edge passes the middle at y = -5, so the point is outside it; the second, with its tip at
  // (0, 40), contains it. In the last case Wide reaches the middle, but its mask begins at 80 - 50
  // = 30 and clips it there.
  const struct {
    std::string cover, hit;
  } cases[] = {
      {"Image: {}", "Cover"},
      {"Image: {sprite: panel}", "Cover"},
      {"Image: {sprite: coin}", "Below"},
      {"Image: {sprite: coin}, Button: {}", "Cover"},
      {"Text: {text: Hello}", "Below"},
      {"Image: {blocksTouches: false}", "Below"},
      {"Image: {}, GroupAlpha: {blocksTouches: false}", "Below"},
      {"Image: {}, Canvas: {sortingOrder: -1}", "Below"},
      {"Image: {}, scale: 0", "Below"},
      {"Image: {hitArea: [[-50, -50], [50, -50], [50, 40]]}", "Below"},
      {"Image: {hitArea: [[-50, -50], [50, -50], [0, 40]]}", "Cover"},
      {"at: [80, 0], RectMask: {}, /Wide: {rect: {size: 400}, Image: {}}", "Below"},
  };
  for (const auto& c : cases) {
    Show("/Below: {TouchArea: {}}\n/Cover: {rect: {size: 100}, " + c.cover + "}");
    EXPECT_EQ(Pointer::WidgetAt(At(0, 0))->Name(), c.hit) << c.cover;
    // Show leaves earlier canvases in the scene, so this one must go before the next case is
    // tried.
    root->DestroyNow();
  }
}

TEST_F(Touches, ClickAButtonThroughAMovedCameraUnlessTheyLeaveItOrItIsOff) {
  Screen::SetSize(540, 1200);
  root = SpawnFromText(R"(
/Eye: {at: [3, 40, 5], turn: [20, 70, 0], Camera: {}}
/Canvas:
  Canvas: {camera: ../Eye, planeDistance: 12}
  GroupAlpha: {}
  /Play: {rect: {anchor: top_right, size: 128}, Button: {}, /Label: {Text: {text: PLAY}}}
)");
  Button& button = The<Button>("Canvas/Play");
  int clicks = 0;
  button.clicked.Add(nullptr, [&] { ++clicks; });
  root->Child("Eye")->Translate({9, 0, 0});
  // The canvas has to follow the moved camera before a point on the button is asked for.
  RunFrames();
  const Vec2 point = Pointer::ReachablePoint(button.Object()).value();
  // A unit is 540 / 640 pixels, so the button is 108 wide and its middle is 54 from the top right
  // corner: 540 - 54 = 486, 1200 - 54 = 1146.
  EXPECT_TRUE(Near(point, {486, 1146}));

  // The finger stays down after Hold, which lets the pressed scale be seen before the release
  // makes the click.
  Hold(point, point, 10);
  EXPECT_LT(button.DrawnScale(), 1);
  InputFeed::FingerUp(0, point);
  RunSeconds(0.3f);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button.DrawnScale(), 1);

  // None of these may click: a release away from the button, a cancelled finger, and a tap while
  // the group is not interactable. The count stays at 1.
  Swipe(point, {100, 100});
  Hold(point, point, 1);
  InputFeed::CancelFingers();
  RunFrames(2);
  The<GroupAlpha>("Canvas").interactable = false;
  Tap(point);
  EXPECT_EQ(clicks, 1);

  // A canvas spawned later, filled by an image, covers the button and leaves no point of it to
  // reach.
  SpawnFromText("{Canvas: {}, Image: {}}");
  EXPECT_FALSE(Pointer::ReachablePoint(button.Object()));
}

TEST_F(Touches, StillCountAsOnAWidgetThatDestroysItselfWhenClicked) {
  Show("/Close: {rect: {}, Image: {}, Button: {}}");
  The<Button>("Close").clicked.Add(nullptr, [this] { root->DestroyNow(); });
  Tap(At(0, 0));
  EXPECT_FALSE(root);
  // The widget is gone, yet the touch that clicked it still counts as over a widget until the next
  // frame.
  EXPECT_TRUE(Pointer::IsOverWidget());
  RunFrames();
  EXPECT_FALSE(Pointer::IsOverWidget());
}

TEST_F(Touches, BubbleToAnAncestorInOrder) {
  // The zone is reached through its child Icon, whose events bubble up to it.
  Show("/Zone: {PointerTrigger: {}, /Icon: {rect: {}, Image: {}}}");
  PointerTrigger& zone = The<PointerTrigger>("Zone");
  std::string heard;
  const auto note = [&](auto& signal, std::string word) {
    signal.Add(nullptr, [&heard, word](const PointerEvent&) { heard += word + " "; });
  };
  note(zone.entered, "enter");
  note(zone.pressed, "down");
  note(zone.released, "up");
  note(zone.clicked, "click");
  note(zone.exited, "exit");
  Tap(At(0, 0));
  EXPECT_EQ(std::exchange(heard, ""), "enter down up click exit ");
  // The finger lands outside the zone and moves 40 a frame, so some steps fall on the icon.
  // Passing over gives enter and exit, but no press or click.
  Swipe(At(-200, 0), At(200, 0));
  EXPECT_EQ(heard, "enter exit ");
}

}  // namespace
}  // namespace engine
