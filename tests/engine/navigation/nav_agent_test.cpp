#include "engine/navigation/nav_agent.h"

#include <gtest/gtest.h>

#include "engine/scene/object_template.h"
#include "tests/support/frames.h"

namespace engine {
namespace {

Ref<NavAgent> AgentInAYard() {
  SpawnFromText(R"(
NavSurface: {cellSize: 0.5}
BoxCollider: {size: [60, 2, 60], center: [0, 2, 0]}
/Rock: {NavObstacle: {radius: 5}})");
  const auto agent = SpawnFromText("NavAgent: {speed: 6, stoppingDistance: 1}")->Get<NavAgent>();
  agent->Warp({0, 0, -20});
  return agent;
}

TEST(NavAgent, WalksRoundAnObstacleAndStopsShortOfItsDestination) {
  const auto agent = AgentInAYard();
  ASSERT_TRUE(agent->SetDestination({0, 0, 20}));
  EXPECT_TRUE(agent->IsPathPending());
  for (int frame = 0; frame < 600; ++frame) {
    RunFrames();
    const Vec3 at = agent->Object().Position();
    ASSERT_GT(std::hypot(at.x, at.z), 5);
    ASSERT_NEAR(at.y, 3, 0.01f);
  }
  EXPECT_NEAR(glm::distance(agent->Object().Position(), Vec3(0, 3, 20)), 1, 0.01f);
  EXPECT_EQ(agent->Velocity(), Vec3());
  EXPECT_GT(agent->Object().Forward().z, 0.8f);
}

TEST(NavAgent, StopsResumesAndSettlesForTheNearestReachablePoint) {
  const auto agent = AgentInAYard();
  agent->SetDestination({100, 3, -20});
  EXPECT_NEAR(agent->Destination().x, 29, 1);
  RunSeconds(1);
  agent->Stop();
  RunSeconds(1);
  EXPECT_EQ(agent->Velocity(), Vec3());
  EXPECT_GT(agent->RemainingDistance(), 15);
  agent->Resume();
  RunSeconds(6);
  EXPECT_NEAR(agent->RemainingDistance(), 1, 0.01f);
}

}  // namespace
}  // namespace engine
