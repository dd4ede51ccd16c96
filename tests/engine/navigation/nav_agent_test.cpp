/*
 * Spawns small walkable scenes from text, lets agents cross them for a set stretch of frames and
 * checks where they come to stand. AgentInAYard and AgentBesideACrate build the surface first,
 * then warp a new agent to its start, so a test goes on with SetDestination. Time passes through
 * RunFrames and RunSeconds, and the checks between them read the agent's state.
 */
#include "engine/navigation/nav_agent.h"

#include <gtest/gtest.h>

#include "engine/navigation/nav_surface.h"
#include "engine/scene/object_template.h"
#include "tests/support/frames.h"

namespace engine {
namespace {

// The collider is 2 high about y 2, so the ground to walk on lies at y 3. The height 0 given to
// Warp, and later to SetDestination, must be brought up to it.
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
    // The straight way leads through the rock's centre, so one frame of cutting across its radius
    // of 5 fails.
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
  // The yard ends at x 30, so a goal at x 100 is pulled back to its edge.
  EXPECT_NEAR(agent->Destination().x, 29, 1);
  RunSeconds(1);
  agent->Stop();
  RunSeconds(1);
  EXPECT_EQ(agent->Velocity(), Vec3());
  EXPECT_GT(agent->RemainingDistance(), 15);
  agent->Resume();
  // Six seconds at speed 6 cover 36 units, more than the whole way of about 29.
  RunSeconds(6);
  EXPECT_NEAR(agent->RemainingDistance(), 1, 0.01f);
}

TEST(NavSurface, BakesAheadFromItsFirstFrameAndAgainForAnObstacleThatComesAfter) {
  for (const bool rockComes : {false, true}) {
    const auto yard = SpawnFromText(R"(
NavSurface: {cellSize: 0.5}
BoxCollider: {size: [60, 2, 60], center: [0, 2, 0]}
/Rock: {active: false, NavObstacle: {radius: 5}})");
    RunFrames(1);
    yard->Child("Rock")->SetActive(rockComes);
    // No frame runs after SetActive, so the query itself has to take the rock in.
    const std::vector<Vec3> path = yard->Get<NavSurface>()->FindPath({0, 3, -20}, {0, 3, 20});
    ASSERT_GE(path.size(), 2) << rockComes;
    EXPECT_EQ(std::ranges::any_of(path, [](Vec3 corner) { return std::abs(corner.x) > 5; }), rockComes);
    yard->DestroyNow();
  }
}

/// A low yard and, across a gap, a crate three units higher, joined by a one-way link.
Ref<NavAgent> AgentBesideACrate(bool crossesByItself) {
  // The yard's top ends at x 5, y 0, and the crate's begins at x 15, y 3. The link's end is
  // relative to its object: 4 + 12 gives x 16.
  SpawnFromText(R"(
NavSurface: {cellSize: 0.5, agentRadius: 0.5}
/Yard: {BoxCollider: {size: [10, 2, 10], center: [0, -1, 0]}}
/Crate: {BoxCollider: {size: [10, 2, 10], center: [20, 2, 0]}}
/Jump: {at: [4, 0, 0], NavLink: {end: [12, 3, 0], radius: 1}})");
  const auto agent = SpawnFromText("NavAgent: {speed: 6}")->Get<NavAgent>();
  agent->autoTraverseOffMeshLink = crossesByItself;
  agent->Warp({-3, 0, 0});
  return agent;
}

TEST(NavAgent, WaitsAtALinkUntilItIsCrossedAndThenWalksOn) {
  const auto agent = AgentBesideACrate(false);
  ASSERT_TRUE(agent->SetDestination({20, 3, 0}));
  EXPECT_NEAR(agent->Destination().x, 20, 0.5f) << "the crate is reached by the link";
  RunSeconds(3);
  ASSERT_TRUE(agent->IsOnOffMeshLink());
  const auto link = agent->CurrentOffMeshLinkData();
  EXPECT_NEAR(glm::distance(link.startPos, Vec3(4, 0, 0)), 0, 0.6f);
  EXPECT_NEAR(glm::distance(link.endPos, Vec3(16, 3, 0)), 0, 0.6f);
  EXPECT_NEAR(glm::distance(agent->Object().Position(), link.startPos), 0, 0.01f);
  // The agent stands at startPos until this call, since it does not cross by itself here.
  agent->CompleteOffMeshLink();
  EXPECT_FALSE(agent->IsOnOffMeshLink());
  RunSeconds(3);
  EXPECT_NEAR(glm::distance(agent->Object().Position(), Vec3(20, 3, 0)), 0, 0.5f);

  const auto walker = AgentBesideACrate(true);
  walker->SetDestination({20, 3, 0});
  RunSeconds(6);
  EXPECT_FALSE(walker->IsOnOffMeshLink());
  EXPECT_NEAR(walker->Object().Position().y, 3, 0.01f) << "an agent may cross by itself";
}

}  // namespace
}  // namespace engine
