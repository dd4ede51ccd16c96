/*
 * Checks polygon tests on the ground plane, a fade and a sprite sequence. The two widgets are
 * spawned from text and watched while frames run.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/routine/time.h"
#include "engine/widget/image.h"
#include "game/ui/animation/frame_animations.h"
#include "game/ui/kit/kit_utils.h"
#include "game/ui/kit/self_tweens.h"
#include "tests/support/frames.h"

namespace ludra {
namespace {

TEST(WidgetKit, PolygonsHoldPointsOnTheGroundPlane) {
  const engine::Vec3 triangle[] = {{0, 0, 0}, {4, 0, 0}, {0, 0, 4}};
  // Height is ignored, so a point at y 5 can be inside, and a point on an edge counts as inside.
  // (3, 0, 3) lies beyond the slanted side, where x + z is 4.
  const std::pair<engine::Vec3, bool> cases[] = {
      {{1, 5, 1}, true}, {{0, 0, 1}, true}, {{3, 0, 3}, false}, {{-1, 0, 1}, false}};
  for (const auto& [point, inside] : cases) EXPECT_EQ(Utils::IsPointInPolygon(point, triangle), inside) << point.x;
  EXPECT_TRUE(Utils::IsPointInPolygon({12.9f, 0, 24.9f}, Utils::GetRectangle({10, 3, 20}, {1, 2}, {4, 6})));
}

TEST(WidgetKit, AFadeRunsInRealTimeSpendsItsDelayOnceAndFreesTouchesWhenUnseen) {
  // Game time stands still, so whatever moves below runs on real time.
  engine::Time::SetScale(0);
  const auto widget =
      engine::SpawnFromText("TweenCanvasAlpha: {from: 0, to: 1, during: 1, delay: 2, playOnAwake: true}");
  const auto group = widget->Get<engine::GroupAlpha>();
  // Two seconds of delay and half of the one second fade give an alpha of 0.5.
  RunSeconds(2.5f);
  EXPECT_NEAR(group->alpha, 0.5f, 0.03f);
  RunSeconds(1);
  EXPECT_TRUE(group->blocksTouches);
  widget->Get<TweenCanvasAlpha>()->PlayReverse();
  // Enough for the way back alone; a second delay of 2 seconds would leave the alpha at 1.
  RunSeconds(1.1f);
  EXPECT_EQ(group->alpha, 0);
  EXPECT_FALSE(group->blocksTouches);
}

TEST(WidgetKit, AFrameSequenceSkipsItsLastSpriteAndStopsOnItsFirst) {
  const auto widget = engine::SpawnFromText(
      "{Image: {sprite: star}, SequenceOfFramesAni: {mImage: ., mSequenceSprite: [star, coin, key, skull]}}");
  std::vector<std::string> shown{"star"};
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames();
    const std::string& sprite = widget->Get<engine::Image>()->sprite->name;
    if (sprite != shown.back()) shown.push_back(sprite);
    // Stop is called at the second coin. The sequence still shows the key and then rests on the
    // star. The skull is never shown.
    if (shown.size() == 5) widget->Get<SequenceOfFramesAni>()->Stop();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"star", "coin", "key", "star", "coin", "key", "star"}));
}

}  // namespace
}  // namespace ludra
