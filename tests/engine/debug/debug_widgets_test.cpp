/*
 * A component that draws a button counts its presses while simulated fingers tap on it, beside it,
 * and on it again once the component is disabled.
 */
#include "engine/debug/debug_widgets.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "tests/support/frames.h"

namespace engine {
namespace {

struct ClickCounter : Component, DebugDrawn {
  void OnDebugDraw() override { clicks += DebugWidgets::Button({10, 10, 40, 20}, "Shot"); }

  int clicks = 0;
};

void TapFromTop(Vec2 point) {
  // Buttons are placed from the top of the screen and touches from the bottom, so the height is
  // turned over.
  const Vec2 onScreen(point.x, Screen::Height() - point.y);
  InputFeed::FingerDown(0, onScreen);
  RunFrames(2);
  InputFeed::FingerUp(0, onScreen);
  RunFrames(2);
}

TEST(DebugWidgets, AButtonAnswersTouchesOnItWhileItsComponentRuns) {
  const auto counter = SceneObject::Create("Tool")->Add<ClickCounter>();
  RunFrames(2);
  TapFromTop({30, 20});
  // The button reaches from 10 to 30 in height, so this tap misses it.
  TapFromTop({30, 200});
  EXPECT_EQ(counter->clicks, 1);
  counter->SetEnabled(false);
  TapFromTop({30, 20});
  EXPECT_EQ(counter->clicks, 1);
}

}  // namespace
}  // namespace engine
