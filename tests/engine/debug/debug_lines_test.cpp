/*
 * Debug lines are drawn over a white floor and read back as pixel colours from an offscreen
 * window. They show through a camera that has a view added, and go after one frame or after the
 * time given.
 */
#include "engine/debug/debug_lines.h"

#include <gtest/gtest.h>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/object_template.h"
#include "tests/support/frames.h"

namespace engine {
namespace {

/// Looks straight down on a white floor, a pixel to a unit, with the origin in the middle of the picture.
class DebugLinesDrawing : public testing::Test {
 protected:
  // Picture rows count downwards while z points up the picture, so z = 10 is read from row 22.
  static Color SeenAt(int x, int z) { return Graphics::Capture()->PixelAt(32 + x, 32 - z); }

  // Declared first, so the window exists before the camera and floor are spawned and outlives
  // them.
  Window window{{.width = 64, .height = 64, .offscreen = true}};
  Ref<SceneObject> camera =
      SpawnFromText("{at: [0, 50, 0], turn: [90, 0, 0], Camera: {orthographic: true, orthographicSize: 32}}");
  Ref<SceneObject> floor = SpawnFromText("model: {plane: 100, glow: 1}");
};

TEST_F(DebugLinesDrawing, ALineShowsOnlyThroughACameraWithAViewAndOnlyForItsTime) {
  RunFrames();
  DebugLines::Draw({-20, 1, 10}, {20, 1, 10}, {1, 0, 0, 1});
  DebugLines::Draw({-20, 1, -10}, {20, 1, -10}, {0, 0, 1, 1}, 0.5f);
  EXPECT_EQ(SeenAt(0, 10), kWhite) << "a camera without a view shows none";

  // No frame runs in between, so the line without a time is still there to be seen.
  camera->Add<DebugLineView>();
  EXPECT_EQ(SeenAt(0, 10), Color(1, 0, 0, 1));
  EXPECT_EQ(SeenAt(0, -10), Color(0, 0, 1, 1));
  EXPECT_EQ(SeenAt(0, 0), kWhite);

  RunFrames();
  EXPECT_EQ(SeenAt(0, 10), kWhite) << "a line without a time goes with its frame";
  EXPECT_EQ(SeenAt(0, -10), Color(0, 0, 1, 1));
  RunSeconds(0.6f);
  EXPECT_TRUE(DebugLines::Showing().empty());
}

}  // namespace
}  // namespace engine
