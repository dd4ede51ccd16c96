/*
 * Feeds fixed points to the aiming polygon and fixed distances to the aim curves. The polygon
 * remembers its last state, so its points form a path, while the curve cases stand alone.
 */
#include <gtest/gtest.h>

#include "game/battle/aiming/aim_param_mgr.h"
#include "game/battle/aiming/finger_detect.h"

TEST(AimPolygon, LatchesOnTheInnerOutlineAndLetsGoOutsideTheOuter) {
  using enum AimPolygon::PolygonStatus;
  const struct {
    engine::Vec2 finger;
    AimPolygon::PolygonStatus expected;
  } path[] = {{{0.25f, 0.2f}, None}, {{-0.25f, 0.2f}, Enter_Small}, {{0.25f, 0.2f}, Enter_Big}, {{0.7f, 0}, None}};
  AimPolygon right(0.1f, Hand::RightHand), left(0.1f, Hand::LeftHand);
  // {0.25, 0.2} gives None at first but Enter_Big once the inner outline was entered, so order
  // matters. The left hand mirrors x.
  for (const auto& [finger, expected] : path) {
    EXPECT_EQ(right.inPolygon(finger), expected) << finger.x;
    EXPECT_EQ(left.inPolygon({-finger.x, finger.y}), expected) << finger.x;
  }
}

TEST(AimingCurves, RiseFromTheLeastToTheMost) {
  using enum AimParamType;
  const struct {
    AimParamType curve;
    float distance, expected;
  } cases[] = {{Linear, 0.5f, 1}, {Linear, 2, 2}, {Linear, 4, 3}, {InOutCubic, 0.75f, 1.125f}, {InOutCubic, 9, 3}};
  for (const auto& c : cases) {
    // Linear is halfway between 1 and 3 at distance 2. InOutCubic measures from 0: 0.75 / 3 =
    // 0.25, and 1 + 2 * 4 * 0.25^3 = 1.125.
    EXPECT_FLOAT_EQ(AimParamMgr::getParam(c.curve).getRadio(1, 3, 3, 1, c.distance), c.expected) << c.distance;
  }
}
