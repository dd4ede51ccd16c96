/*
 * Tests three camera aids apart from a real battle: easing formulas, the search for ground under a
 * flight path, and the shake.
 */
#include <gtest/gtest.h>

#include "engine/scene/object_template.h"
#include "game/battle/camera/camera_helper.h"
#include "game/battle/camera/camera_shake_effect.h"
#include "game/battle/camera/ease.h"
#include "tests/support/frames.h"

TEST(CameraEase, CurvesMeetTheirKnownPoints) {
  const struct {
    float (*curve)(float, float, float, float);
    float elapsed, expected;
  } cases[] = {
      {Ease::QuadInOut, 0.5f, 5},      {Ease::QuadInOut, 0.25f, 1.25f}, {Ease::QuadOutIn, 0.25f, 3.75f},
      {Ease::ExpoIn, 0, 0.009765625f}, {Ease::QuintOut, 1, 10},         {Ease::Linear, 2, 10},
  };
  // ExpoIn at 0 gives 10 * 2^-10, not 0, and Linear past its duration stays at 10.
  for (const auto& c : cases) EXPECT_FLOAT_EQ(c.curve(10, c.elapsed, 1, 0), c.expected);
}

TEST(CameraHelper, FindsTheHighestGroundUnderAFlight) {
  // The box top is at 1 + 4 / 2 = 3. Neither end of the first flight is above the box, so the
  // points between must be examined too.
  engine::SpawnFromText("{at: [0, 1, 10], BoxCollider: {size: [4, 4, 4]}}");
  EXPECT_NEAR(CameraHelper::GetMaxHeight({{0, 9, 0}, {0, 9, 20}}), 3, 0.01f);
  EXPECT_LT(CameraHelper::GetMaxHeight({{9, 9, 0}, {9, 9, 10}, {9, 9, 20}}), -1e30f);
}

TEST(CameraShake, EndsWhereItBeganEvenIfBegunAgainMeanwhile) {
  const auto camera = engine::SpawnFromText("{at: [1, 2, 3], Camera: {}, CameraShakeEffect: {mainCamera: .}}");
  const engine::Vec3 rest = camera->Position();
  camera->Get<CameraShakeEffect>()->Begin();
  RunFrames(30);
  EXPECT_NE(camera->Position(), rest);
  // This second start comes while the camera is displaced; taking that spot as the resting place
  // would leave the camera off at the end.
  camera->Get<CameraShakeEffect>()->Begin();
  RunFrames(35);
  EXPECT_EQ(camera->Position(), rest);
}
