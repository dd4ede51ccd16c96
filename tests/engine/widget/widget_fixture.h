/*
 * Gives widget tests a canvas to fill from text, simulated finger gestures and a comparison of
 * points. Show sets root, through which The finds components, and the gestures run frames as they
 * go, so their effects can be read on return.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/scene/object_template.h"
#include "engine/widget/canvas.h"
#include "tests/support/frames.h"

namespace engine {

inline testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = 0.05f) {
  if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it is " << actual.x << ", " << actual.y;
}

/// An overlay canvas on a screen of the design size, and a finger.
class WidgetFixture : public testing::Test {
 protected:
  // At this size one canvas unit is one pixel, so offsets given to At match those in a rect.
  WidgetFixture() { Screen::SetSize(640, 1136); }

  // Replaces root but does not destroy the canvas it held before.
  void Show(const std::string& children) {
    root = SpawnFromText("Canvas: {}\n" + children);
    RunFrames();
  }
  template <class T>
  T& The(std::string_view path) {
    return *root->Child(path)->Get<T>();
  }
  /// From the middle of the screen.
  static Vec2 At(float x, float y) { return Screen::Size() * 0.5f + Vec2(x, y); }
  static void Tap(Vec2 point) { Swipe(point, point, 0); }
  // Leaves the finger down. With 0 frames the loop, and its division, is skipped.
  static void Hold(Vec2 from, Vec2 to, int frames) {
    InputFeed::FingerDown(0, from);
    RunFrames();
    for (int i = 1; i <= frames; ++i) {
      InputFeed::FingerMove(0, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
      RunFrames();
    }
  }
  static void Swipe(Vec2 from, Vec2 to, int frames = 10) {
    Hold(from, to, frames);
    InputFeed::FingerUp(0, to);
    RunFrames();
  }

  Ref<SceneObject> root;
};

}  // namespace engine
