/*
 * Rotations are checked against known directions and read back as angles, and curves are sampled
 * at, between and beyond their keys.
 */
#include "engine/base/math.h"

#include <gtest/gtest.h>

#include "engine/asset/fields.h"

namespace engine {
namespace {

TEST(Math, RotationsAreLeftHandedAndReadBackWithinAFullTurn) {
  const struct {
    Vec3 euler, forward, readBack;
  } cases[] = {
      {{0, 90, 0}, kRight, {0, 90, 0}},
      {{90, 0, 0}, -kUp, {90, 0, 0}},
      {{-30, -90, 0}, {-0.866025f, 0.5f, 0}, {330, 270, 0}},
      {{0, 0, -45}, kForward, {0, 0, 315}},
  };
  for (const auto& c : cases) {
    EXPECT_LT(glm::distance(FromEuler(c.euler) * kForward, c.forward), 1e-5f);
    EXPECT_LT(glm::distance(ToEuler(FromEuler(c.euler)), c.readBack), 0.05f);
    EXPECT_LT(Angle(LookRotation(c.forward) * kForward, c.forward), 0.01f);
  }
  EXPECT_NEAR(SignedAngle(kForward, -kRight, kUp), -90, 1e-3f);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
  const auto curve = Read<Curve>(Data::Parse("[[0, 0], [1, 10], [2, 10], [4, 0]]"));
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 10);
  // Between two equal keys the curve must stay flat, where a looser spline would bulge above 10.
  EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 10);
  EXPECT_FLOAT_EQ(curve.Evaluate(9), 0);
  // The line runs from (0, 2) to (4, 6), so it is at 3 when the time is 1.
  EXPECT_FLOAT_EQ(Curve::Linear(0, 2, 4, 6).Evaluate(1), 3);
}

}  // namespace
}  // namespace engine
