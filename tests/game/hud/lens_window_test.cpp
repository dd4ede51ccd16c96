#include <gtest/gtest.h>

#include "engine/animation/clip_player.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/object_template.h"
#include "engine/widget/canvas.h"
#include "engine/widget/graphic.h"
#include "tests/support/frames.h"

namespace {

using engine::Camera;
using engine::Rect;

class LensWindowTest : public testing::Test, protected EmptyScenes {
 protected:
  LensWindowTest() { engine::Screen::SetSize(540, 960); }

  engine::Ref<Camera> world = engine::SpawnFromText("Camera: {}")->Get<Camera>();
  engine::Ref<Camera> film = engine::SpawnFromText("Camera: {depth: -1}")->Get<Camera>();
  engine::Ref<Camera> hud =
      engine::SpawnFromText("{at: [0, -1000, 0], Camera: {depth: 10, clear: depth}}")->Get<Camera>();
  engine::Ref<engine::SceneObject> canvas = engine::SpawnFromText("{at: [0, -1000, 0], Canvas: {planeDistance: 50}}");
};

TEST_F(LensWindowTest, TheViewsBeneathAnOpaqueScopeDrawOnlyWithinItsLens) {
  film->target = engine::Texture::RenderTarget(8, 8);
  canvas->Get<engine::Canvas>()->SetCamera(hud);
  const auto scope = engine::Spawn("NEW_Prefabs/Quasi-mirror", canvas);
  scope->Get<engine::ClipPlayer>()->Restart("Quasi-mirror-Enter");
  RunFrames(2);
  EXPECT_FALSE(world->screenArea) << "while the surround fades in";

  // The lens is as wide as a 540 x 960 screen once it has shrunk to its size, and stands in its middle.
  RunSeconds(0.3f);
  ASSERT_TRUE(world->screenArea);
  EXPECT_NEAR(world->screenArea->x, 0, 0.5f);
  EXPECT_NEAR(world->screenArea->y, 210, 0.5f);
  EXPECT_NEAR(world->screenArea->width, 540, 0.5f);
  EXPECT_NEAR(world->screenArea->height, 540, 0.5f);
  EXPECT_FALSE(film->screenArea);
  EXPECT_FALSE(hud->screenArea);

  scope->Get<engine::GroupAlpha>()->alpha = 0.9f;
  RunFrames();
  EXPECT_FALSE(world->screenArea) << "while it fades out";
  scope->Get<engine::GroupAlpha>()->alpha = 1;
  RunFrames();
  EXPECT_TRUE(world->screenArea);
  // Twice as tall, the screen shows the lens as wide as before, in its new middle, once it has been laid out again.
  engine::Screen::SetSize(540, 1920);
  RunFrames();
  EXPECT_FALSE(world->screenArea) << "while the lens is yet to be laid out";
  RunFrames();
  ASSERT_TRUE(world->screenArea);
  EXPECT_NEAR(world->screenArea->y, 690, 0.5f);
  scope->SetActive(false);
  EXPECT_FALSE(world->screenArea) << "once it is gone";
}

}  // namespace
