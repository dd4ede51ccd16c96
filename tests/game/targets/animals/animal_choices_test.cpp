/*
 * Checks where animals run to and come back from, and how their next state is drawn. The point
 * choosers get fixed places and a fixed viewer, and points are then marked as taken one by one to
 * expose the next preference.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/base/random.h"
#include "game/targets/animals/escape_points.h"
#include "game/targets/animals/normal_animator_controller.h"
#include "game/targets/model/target_object.h"

namespace {

using engine::Vec3;

constexpr Vec3 kEye{0, 2, 0};

EscapePoints PointsAt(const std::vector<Vec3>& places) {
  EscapePoints points;
  for (const Vec3& place : places) points.push_back(std::make_shared<EscapePointData>(EscapePointData{place}));
  return points;
}

TEST(EscapePoints, AnAnimalFleesFarAndAwayFromTheViewerWhileItCan) {
  const auto other = std::make_shared<TargetObject>();
  // From z = 60 these points lie 20, about 56, 90 and 70 away, in that order.
  const EscapePoints points = PointsAt({{0, 0, 80}, {55, 0, 50}, {0, 0, 150}, {0, 0, 130}});
  const auto choose = [&](const EscapePoints& from) {
    return ChooseEscapePoint(from, {0, 0, 60}, kEye, engine::kForward);
  };
  EXPECT_EQ(choose(points), points[3]);
  points[3]->targetObject = other;
  EXPECT_EQ(choose(points), points[2]);
  points[2]->targetObject = points[1]->targetObject = other;
  EXPECT_EQ(choose(points), points[1]) << "the nearest that is far enough, taken or not";
  EXPECT_EQ(choose({points[0]}), points[0]);
  EXPECT_EQ(choose({}), nullptr);
}

TEST(EscapePoints, AnAnimalComesInOutOfSight) {
  const auto other = std::make_shared<TargetObject>();
  const EscapePoints points = PointsAt({{10, 0, 40}, {-50, 0, 40}, {50, 0, 40}});
  const auto choose = [&] { return ChooseRefreshPoint(points, {5, 0, 40}, kEye, engine::kForward); };
  EXPECT_EQ(choose(), points[2]);
  points[2]->targetObject = other;
  // The free point straight ahead, 5 away, is passed over both here and when the other two are
  // taken: no point is better than one in view.
  EXPECT_EQ(choose(), points[1]);
  points[1]->targetObject = other;
  EXPECT_EQ(choose(), nullptr);
}

TEST(AnimalStates, AreDrawnByTheWeightsThatTheArrayHoldsNow) {
  engine::Random::Seed(1);
  std::vector<StateData> weights = {{1, 0}, {2, 0}};
  const auto tally = [&] {
    std::array<int, 3> drawn{};
    for (int i = 0; i < 1000; ++i) ++drawn.at(NormalAnimatorController::RandomState(weights));
    return drawn;
  };
  // With no weight at all, every draw gives 0, which is no state's number here.
  EXPECT_EQ(tally()[0], 1000);
  weights[0].weight = 75;
  weights[1].weight = 25;
  const auto drawn = tally();
  EXPECT_EQ(drawn[0], 0);
  // The share 75 / 100 of 1000 draws is 750, and the margin of 50 is over three standard
  // deviations.
  EXPECT_NEAR(drawn[1], 750, 50);
}

}  // namespace
