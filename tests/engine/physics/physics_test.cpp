/*
 * Checks ray, sweep and overlap queries, then the simulation's reports and sleeping bodies, and
 * last the ragdoll built on them. Scenes come from text, RunFrames and RunSeconds step them, and
 * an Ear on an object writes down what it is told, so that a test can compare the whole order of
 * events with one string. Queries are asked without a step in between, while contacts and triggers
 * are reported only as time runs. Cases in a loop destroy their objects, or the next case would
 * meet them too.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <random>

#include "engine/physics/ragdoll.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"
#include "engine/scene/object_template.h"
#include "tests/support/frames.h"

namespace engine {
namespace {

// Begins and ends go into one string in the order they come, while stays, which come every step,
// are only counted. An Ear has to be added before the event it should hear.
struct Ear : Component, ContactHandler {
  void OnContactBegin(const Contact& contact) override {
    heard += "hit " + contact.other->Object().Name() + ";";
    // A later hit on the ground replaces the earlier one.
    if (contact.other->Object().Name() == "Ground") landing = contact;
  }
  void OnTriggerEnter(Collider& other) override { heard += "enter " + other.Object().Name() + ";"; }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { heard += "exit " + other.Object().Name() + ";"; }

  std::string heard;
  int stays = 0;
  std::optional<Contact> landing;
};

// The box is 2 high about y -1, so the ground's surface is at y 0.
void AddGround() { SpawnFromText("{name: Ground, BoxCollider: {size: [200, 2, 200], center: [0, -1, 0]}}"); }

TEST(Physics, RaysMeetEachShapeAtItsScaledSurfaceEvenFarAway) {
  // Sizes are doubled by the scale, and front and edge are half extents. The box is 2 deep, so its
  // front is 2 / 2 * 2 = 2 before its centre, and 1 wide, so its edge is at 1. The capsule's
  // height includes its caps: 4 / 2 * 2 = 4.
  const struct {
    const char* collider;
    float front, edge;
  } cases[] = {
      {"BoxCollider: {size: [1, 1, 2]}", 2, 1},
      {"SphereCollider: {radius: 1}", 2, 2},
      {"CapsuleCollider: {radius: 0.5, height: 4, axis: z}", 4, 1},
      {"CylinderCollider: {radius: 1, height: 0.02, axis: z}", 0.02f, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.collider);
    // The negative x scale mirrors the shape, which must not turn its normals inward or lose the
    // hit.
    const auto object = SpawnFromText(std::string("{at: [0, 0, 500], scale: [-2, 2, 2], ") + c.collider + "}");
    const auto hit = Physics::Raycast({{}, kForward}, 2000);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 500 - c.front, 0.005f);
    EXPECT_LT(Angle(hit->normal, -kForward), 3);
    EXPECT_TRUE(Physics::Raycast({{c.edge - 0.02f, 0, 0}, kForward}, 2000));
    EXPECT_FALSE(Physics::Raycast({{c.edge + 0.02f, 0, 0}, kForward}, 2000));
    // A ray that starts inside a shape does not hit it.
    EXPECT_FALSE(Physics::Raycast({{0, 0, 500}, kForward}, 2000));
    object->DestroyNow();
  }
}

TEST(Physics, QueriesSeeChangesAtOnceAndHonourTheirFilter) {
  const auto arm = SpawnFromText("{name: Arm, /Hand: {at: [10, 0, 0], layer: Water, SphereCollider: {trigger: true}}}");
  const Ray ahead{{}, kForward};
  EXPECT_FALSE(Physics::Raycast(ahead, 100));
  // Turning the parent swings the hand from x 10 to z 10, into the ray. No step runs, so the query
  // must see the move through the hierarchy.
  arm->SetLocalEuler({0, -90, 0});
  EXPECT_TRUE(Physics::Raycast(ahead, 100));
  EXPECT_FALSE(Physics::Raycast(ahead, 100, Triggers::Ignore));
  EXPECT_FALSE(Physics::Raycast(ahead, 100, ~LayerMask::Of({"Water"})));

  const auto swept = Physics::SweepCapsule({1, 0, 0}, {1, 0, 2}, 0.6f, kForward, 20);
  ASSERT_EQ(swept.size(), 1u);
  // The radii add up to 0.6 + 0.5 = 1.1 and the paths pass 1 apart, so they touch sqrt(1.21 - 1) =
  // 0.46 before the centre. The capsule's front starts at z 2, which leaves 10 - 0.46 - 2 = 7.54.
  EXPECT_NEAR(swept[0].distance, 7.54f, 0.05f);
  // A sweep that starts in an overlap still reports it, at distance 0, unlike a ray from inside.
  EXPECT_EQ(Physics::SweepCapsule({0, 0, 5}, {0, 0, 15}, 0.1f, kForward, 1).at(0).distance, 0);
  // The hand's surface is 2 - 0.5 = 1.5 away, between the two radii.
  EXPECT_EQ(Physics::OverlapSphere({0, 2, 10}, 1.6f).size(), 1u);
  EXPECT_TRUE(Physics::OverlapSphere({0, 2, 10}, 1.4f).empty());

  const auto hand = arm->GetInChildren<Collider>();
  EXPECT_NEAR(hand->ClosestPoint({0, 5, 10}).y, 0.5f, 1e-3f);
  hand->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(ahead, 100));
}

TEST(Physics, RaysSkipOnlyCollidersTheyCannotReach) {
  // The same hits, bit for bit, as testing each collider itself, in a scene of every kind of shape, near and far.
  const char* shapes[] = {
      "BoxCollider: {size: [1, 2, 3]}",
      "SphereCollider: {radius: 0.7, trigger: true}",
      "CapsuleCollider: {radius: 0.3, height: 2, axis: x}",
      "CylinderCollider: {radius: 0.5, height: 1}",
      "ModelRenderer: {mesh: {box: 2}}, MeshCollider: {}",
      "ModelRenderer: {mesh: {box: 1}}, MeshCollider: {convex: true}",
      "layer: Water, BoxCollider: {size: [2, 0.1, 2]}",
  };
  // The fixed seed gives the same engine sequence on every run, so a failing index can be looked
  // at again.
  std::mt19937 random(7);
  const auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  std::vector<Ref<Collider>> colliders;
  AddGround();
  for (int i = 0; i < 40; ++i) {
    const Vec3 at(uniform(-30, 30), uniform(0, 8), uniform(-30, 30));
    const Vec3 euler(uniform(0, 360), uniform(0, 360), uniform(0, 360));
    const auto object = SpawnFromText(std::string("{") + shapes[i % std::size(shapes)] + "}");
    object->SetLocalPosition(at);
    object->SetLocalEuler(euler);
    if (i % 3 == 0) object->SetLocalScale({uniform(0.5f, 3), uniform(0.5f, 3), uniform(0.5f, 3)});
  }
  // The list is taken in the simulation's own order, which decides between hits at equal distance
  // below.
  for (const Ref<Collider>& collider : Simulation::Get().Colliders()) colliders.push_back(collider);

  const QueryFilter filters[] = {{}, {Triggers::Ignore}, {~LayerMask::Of({"Water"})}};
  int hits = 0;
  for (int i = 0; i < 3000; ++i) {
    Ray ray{{uniform(-40, 40), uniform(-1, 10), uniform(-40, 40)}, {uniform(-1, 1), uniform(-1, 1), uniform(-1, 1)}};
    // Two zero components make the ray run parallel to the sides of bounds, where a slab test
    // would divide by zero.
    if (i % 7 == 0) ray.direction = Vec3(ray.direction.x, 0, 0);
    // Starting in the middle of a collider's bounds covers rays that begin inside them.
    if (i % 11 == 0) ray.origin = colliders[i % colliders.size()]->WorldBounds().Center();
    const float maxDistance = i % 3 == 0 ? uniform(0, 5) : uniform(0, 200);
    const QueryFilter& filter = filters[i % std::size(filters)];

    std::vector<Hit> expected;
    // The expected hits come from asking each collider in turn, with the filter applied by hand,
    // so nothing here depends on how RaycastAll picks its candidates.
    for (const Ref<Collider>& collider : colliders) {
      if (!filter.layers.Has(collider->Object().Layer())) continue;
      if (collider->trigger && filter.triggers == Triggers::Ignore) continue;
      if (const auto hit = collider->Raycast(ray, maxDistance)) expected.push_back(*hit);
    }
    // Stable, so that ties keep the collider order and the comparison by index holds.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const Hit& a, const Hit& b) { return a.distance < b.distance; });

    const std::vector<Hit> found = Physics::RaycastAll(ray, maxDistance, filter);
    ASSERT_EQ(found.size(), expected.size()) << i;
    for (size_t k = 0; k < found.size(); ++k) {
      EXPECT_EQ(found[k].collider, expected[k].collider) << i;
      // Comparing bytes also tells 0 from -0, which == would let pass.
      EXPECT_EQ(std::memcmp(&found[k].point, &expected[k].point, sizeof(Vec3)), 0) << i;
      EXPECT_EQ(std::memcmp(&found[k].normal, &expected[k].normal, sizeof(Vec3)), 0) << i;
      EXPECT_EQ(std::bit_cast<uint32_t>(found[k].distance), std::bit_cast<uint32_t>(expected[k].distance)) << i;
    }
    hits += found.size();
  }
  // Without this the test could pass on rays that meet nothing.
  EXPECT_GT(hits, 500);
}

TEST(Physics, AStackStandsUntilItsSupportIsPushedAndThenReportsItsFall) {
  AddGround();
  // The support reaches up to y 2, so the unit boxes start at rest with their centres at 2.5 and
  // 3.5. Box1 lies under Box2.
  const auto stack = SpawnFromText(R"(
/Support: {at: [0, 1, 0], BoxCollider: {size: [0.5, 2, 0.5]}, RigidBody: {}}
/Box$n: {each: 2, at: [0, "= 2.5 + $i", 0], BoxCollider: {}, RigidBody: {}})");
  const auto top = stack->Child("Box2");
  const auto ear = top->Add<Ear>();
  RunSeconds(4);
  EXPECT_NEAR(top->Position().y, 3.5f, 0.05f);
  EXPECT_TRUE(top->Get<RigidBody>()->IsAsleep());
  // One hit in four seconds: a contact that lasts is not begun again, nor when the stack falls
  // asleep.
  EXPECT_EQ(ear->heard, "hit Box1;");

  // The push acts at y 1.5, above the support's centre at y 1, so it tips the support as well as
  // sliding it away.
  stack->Child("Support")->Get<RigidBody>()->AddForceAt({12, 0, 3}, {0, 1.5f, 0}, ForceMode::Impulse);
  RunSeconds(5);
  EXPECT_LT(top->Position().y, 1);
  ASSERT_TRUE(ear->landing);
  EXPECT_GT(ear->landing->points.at(0).normal.y, 0.9f);
  // The box falls, yet the value is positive: the velocity is the other side's relative to the
  // listener's own.
  EXPECT_GT(ear->landing->relativeVelocity.y, 1);
}

TEST(Physics, AFastBodyPassesATriggerButNotTheGroundAndStopsWhenMadeKinematic) {
  AddGround();
  SpawnFromText("{name: Cloud, at: [0, 20, 0], BoxCollider: {size: 6, trigger: true}}");
  const auto stone = SpawnFromText("{at: [0, 40, 0], SphereCollider: {radius: 0.1}, RigidBody: {mass: 2}}");
  const auto body = stone->Get<RigidBody>();
  const auto ear = stone->Add<Ear>();
  // The force shows in the speed at once, as one fixed step's worth: 15000 / 2 * 0.02 = 150. At
  // that speed a step covers 3 units, more than the ground's thickness of 2, so a body checked
  // only at the ends of its steps could jump through.
  body->AddForce({0, -15000, 0});
  EXPECT_FLOAT_EQ(body->Speed(), 150);
  RunSeconds(2);
  // Only the beginning is compared, as the stone may bounce and hit the ground again.
  EXPECT_TRUE(ear->heard.starts_with("enter Cloud;exit Cloud;hit Ground;")) << ear->heard;
  EXPECT_GT(stone->Position().y, 0);

  stone->SetPosition({0, 10, 0});
  RunSeconds(0.2f);
  EXPECT_GT(stone->Position().y, 9);
  // Gravity must stop acting from here on, so the position is compared exactly.
  body->kinematic = true;
  const Vec3 held = stone->Position();
  RunSeconds(1);
  EXPECT_EQ(stone->Position(), held);
}

struct StepCounter : Component {
  // Gives the tests the number of steps that really ran, against which stays can be counted.
  void OnFixedStep() override { ++steps; }
  int steps = 0;
};

/// Hears only when something comes or goes, as most handlers do.
struct Doorbell : Component, ContactHandler {
  void OnTriggerEnter(Collider&) override { ++rings; }
  void OnTriggerExit(Collider&) override { ++rings; }
  int rings = 0;
};

TEST(Physics, AStillPairStaysEveryStepUntilAShapeShrinksAndALateListenerJoinsTheStay) {
  const auto cloud = SpawnFromText("{name: Cloud, SphereCollider: {radius: 2, trigger: true}}");
  // The radii 2 and 0.5 add up to the distance of 2.5, so the two only just touch. The stone is
  // kinematic and stays there.
  const auto stone = SpawnFromText("{name: Stone, at: [0, 2.5, 0], SphereCollider: {}, RigidBody: {kinematic: true}}");
  const auto bell = stone->Add<Doorbell>();
  const auto ear = stone->Add<Ear>();
  const auto counter = stone->Add<StepCounter>();
  RunSeconds(1);
  EXPECT_EQ(ear->heard, "enter Cloud;");
  EXPECT_GT(counter->steps, 40);
  // The first step brings the enter and every step after it one stay.
  EXPECT_EQ(ear->stays, counter->steps - 1);

  const auto late = cloud->Add<Ear>();
  RunSeconds(0.2f);
  EXPECT_EQ(late->heard, "");
  // A listener added to a pair that already has one hears no enter, only the stays from then on.
  EXPECT_GT(late->stays, 5);
  EXPECT_EQ(ear->stays, counter->steps - 1);

  // The reach falls to 1.9 + 0.5 = 2.4, short of 2.5, so the pair parts though neither object
  // moved. Moving the stone to 2.2 joins it again.
  cloud->Get<SphereCollider>()->radius = 1.9f;
  RunSeconds(0.2f);
  EXPECT_EQ(ear->heard, "enter Cloud;exit Cloud;");
  EXPECT_EQ(late->heard, "exit Stone;");
  stone->SetPosition({0, 2.2f, 0});
  RunSeconds(0.2f);
  EXPECT_EQ(ear->heard, "enter Cloud;exit Cloud;enter Cloud;");
  // Enter, exit and enter again. This listener does without stays, and must miss nothing for it.
  EXPECT_EQ(bell->rings, 3);
}

TEST(Physics, AStillPairIsToldOnceOneOfItBecomesATriggerOrGetsAListener) {
  const auto cloud = SpawnFromText("{name: Cloud, SphereCollider: {radius: 2}}");
  const auto stone = SpawnFromText("{name: Stone, at: [0, 2.5, 0], SphereCollider: {}, RigidBody: {kinematic: true}}");
  const auto ear = stone->Add<Ear>();
  // Touches the cloud from the other side, 5 away from the stone, and has no listener yet.
  const auto pebble =
      SpawnFromText("{name: Pebble, at: [0, -2.5, 0], SphereCollider: {}, RigidBody: {kinematic: true}}");
  RunSeconds(0.2f);
  EXPECT_EQ(ear->heard, "");

  // Nothing moves, so the change of the flag alone must bring the pair to notice.
  cloud->Get<SphereCollider>()->trigger = true;
  RunSeconds(0.2f);
  EXPECT_EQ(ear->heard, "enter Cloud;");
  // Unlike a late listener on a pair that was already heard, the first listener of a pair gets the
  // enter.
  const auto late = pebble->Add<Ear>();
  RunSeconds(0.2f);
  EXPECT_EQ(late->heard, "enter Cloud;");
}

TEST(Physics, PairsLeaveWithTheirCollidersAndThoseThatComeInTheirPlaceAreToldAfresh) {
  // The stone's centre is 0.8 above the cloud's and the radii add up to 1, so each pair overlaps.
  // Pairs stand 5 apart and do not meet their neighbours.
  const auto spawnPair = [](int i) {
    const auto cloud =
        SpawnFromText(fmt::format("{{name: Cloud, at: [{}, 0, 0], SphereCollider: {{trigger: true}}}}", i * 5));
    const auto stone = SpawnFromText(
        fmt::format("{{name: Stone, at: [{}, 0.8, 0], SphereCollider: {{}}, RigidBody: {{kinematic: true}}}}", i * 5));
    return std::pair{cloud, stone->Add<Ear>()};
  };
  std::vector<std::pair<Ref<SceneObject>, Ref<Ear>>> pairs;
  for (int i = 0; i < 12; ++i) pairs.push_back(spawnPair(i));
  RunFrames(3);

  // Every other cloud goes, all at once; those that come in their place, likely in the same memory, are met anew.
  for (int i = 0; i < 12; i += 2) pairs[i].first->DestroyNow();
  RunFrames(2);
  // The even entries now hold new stones with new ears, so a single enter there comes from the new
  // cloud.
  for (int i = 0; i < 12; i += 2) pairs[i] = spawnPair(i);
  // Switching a collider off ends its pair without an exit: the ear still holds one enter below.
  // Switching it on begins the pair anew, hence the second enter.
  pairs[1].first->Get<Collider>()->SetEnabled(false);
  RunFrames(3);
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pairs[i].second->heard, "enter Cloud;");
  }
  pairs[1].first->Get<Collider>()->SetEnabled(true);
  RunFrames(2);
  EXPECT_EQ(pairs[1].second->heard, "enter Cloud;enter Cloud;");
}

TEST(Physics, ATriggerMeetsCapsulesAndBoxesRightAtTheirSurfaces) {
  // A capsule of radius 0.25 whose straight part runs 1.5 long, against a unit box at the origin or a like capsule
  // along x. The box's edges are rounded by its margin of 0.01 about a core 0.98 wide.
  const float edge = 0.49f + 0.26f / std::sqrt(2.0f);
  // Each limit is tried 0.01 or 0.02 to either side. End on, the capsule reaches 0.75 + 0.25 above
  // the box's 0.5, so the limit is 1.5. At x 1.8 two capsules in line leave 1.8 - 1.5 = 0.3
  // between their straight parts, with 0.3 in height a distance of 0.42, under 0.5. At x 2.02 the
  // gap is 0.52. The box of size 3 holds the capsule wholly inside, which counts as meeting too.
  const struct {
    const char *trigger, *other;
    Vec3 at;
    bool meets;
  } cases[] = {
      {"axis: x", "BoxCollider: {}", {0, 0.74f, 0}, true},
      {"axis: x", "BoxCollider: {}", {0, 0.76f, 0}, false},
      {"axis: y", "BoxCollider: {}", {0.3f, 1.49f, -0.2f}, true},
      {"axis: y", "BoxCollider: {}", {0.3f, 1.51f, -0.2f}, false},
      {"axis: z", "BoxCollider: {}", {edge - 0.01f, edge - 0.01f, 0.9f}, true},
      {"axis: z", "BoxCollider: {}", {edge + 0.01f, edge + 0.01f, 0.9f}, false},
      {"axis: y", "BoxCollider: {size: 3}", {0.2f, 0.3f, 0}, true},
      {"axis: z", "CapsuleCollider: {radius: 0.25, height: 2, axis: x}", {0.5f, 0.49f, 0.3f}, true},
      {"axis: z", "CapsuleCollider: {radius: 0.25, height: 2, axis: x}", {0.5f, 0.51f, 0.3f}, false},
      {"axis: x", "CapsuleCollider: {radius: 0.25, height: 2, axis: x}", {1.4f, 0.49f, 0}, true},
      {"axis: x", "CapsuleCollider: {radius: 0.25, height: 2, axis: x}", {1.8f, 0.3f, 0}, true},
      {"axis: x", "CapsuleCollider: {radius: 0.25, height: 2, axis: x}", {2.02f, 0, 0}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} against {} at {} {} {}", c.trigger, c.other, c.at.x, c.at.y, c.at.z));
    const auto other = SpawnFromText(fmt::format("{{name: Other, {}}}", c.other));
    const auto trigger = SpawnFromText(
        fmt::format("{{at: [{}, {}, {}], CapsuleCollider: {{radius: 0.25, height: 2, {}, trigger: true}}, RigidBody: "
                    "{{kinematic: true}}}}",
                    c.at.x, c.at.y, c.at.z, c.trigger));
    const auto ear = trigger->Add<Ear>();
    RunFrames(3);
    EXPECT_EQ(ear->heard, c.meets ? "enter Other;" : "");
    trigger->DestroyNow();
    other->DestroyNow();
  }
}

/// Holds its object where it was put, as scripts that pin a zone to its owner do.
struct Pin : Component {
  // Writes the pose every frame, changed or not, so place and turn must be set before the first
  // frame runs.
  void OnFrame() override {
    Object().SetLocalPosition(place);
    Object().SetLocalRotation(turn);
  }
  Vec3 place;
  Quat turn;
};

TEST(Physics, ABodyPinnedInPlaceFallsAsleepAndWakesWhenItsOwnerMoves) {
  // The uneven offsets and angles bring rounding into the zone's world pose, so falling asleep
  // must not depend on round numbers.
  const auto owner = SpawnFromText(R"(
{at: [3.3, 0.7, -2.9], turn: [0, 37, 0],
 /Zone: {at: [0.1, 1.3, 0.2], turn: [11, 0, 5], SphereCollider: {radius: 3, trigger: true}, RigidBody: {gravity: false}}})");
  const auto zone = owner->Child("Zone");
  const auto pin = zone->Add<Pin>();
  pin->place = zone->LocalPosition();
  pin->turn = zone->LocalRotation();
  const auto body = zone->Get<RigidBody>();
  RunSeconds(3);
  EXPECT_TRUE(body->IsAsleep());

  // Only the owner is moved. The pin writes the same local pose as before, yet the world pose
  // changes, and that has to wake the body. The zone's height becomes -0.3 + 1.3 = 1.
  owner->SetPosition({3.3f, -0.3f, -2.9f});
  RunFrames();
  EXPECT_FALSE(body->IsAsleep());
  EXPECT_NEAR(zone->Position().y, 1.0f, 0.05f);
}

TEST(Physics, ASleepingBodyTakesItsNewShapeWhenAPieceIsSwitchedOffTurnedIntoATriggerOrResized) {
  AddGround();
  // The leg reaches from 0.5 to 1.5 below the body, which therefore rests at 1.5. Without a solid
  // leg it drops onto its own box at 0.25, and with a leg 0.2 high it rests at 1 + 0.1 = 1.1.
  const struct {
    const char* change;
    void (*apply)(SceneObject& leg);
    float height;
  } cases[] = {
      {"disabled", [](SceneObject& leg) { leg.Get<Collider>()->SetEnabled(false); }, 0.25f},
      {"hidden", [](SceneObject& leg) { leg.SetActive(false); }, 0.25f},
      {"trigger", [](SceneObject& leg) { leg.Get<Collider>()->trigger = true; }, 0.25f},
      {"shortened", [](SceneObject& leg) { leg.Get<BoxCollider>()->size.y = 0.2f; }, 1.1f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    const auto body = SpawnFromText(
        "{at: [0, 3, 0], RigidBody: {}, BoxCollider: {size: 0.5}, /Leg: {at: [0, -1, 0], BoxCollider: {size: [0.5, 1, "
        "0.5]}}}");
    RunSeconds(3);
    EXPECT_NEAR(body->Position().y, 1.5f, 0.05f);
    // The body must be asleep before the change, or the test would not show that the change wakes
    // it.
    EXPECT_TRUE(body->Get<RigidBody>()->IsAsleep());
    c.apply(*body->Child("Leg"));
    RunSeconds(3);
    EXPECT_NEAR(body->Position().y, c.height, 0.05f);
    body->DestroyNow();
  }
}

/// Goes to pieces as it lands, inside the simulation's report.
struct Crumble : Component, ContactHandler {
  void OnContactBegin(const Contact&) override { Object().DestroyNow(); }
};

TEST(Physics, ABodyThatLeavesTheSimulationMidFallIsLetGoAndTheOthersFallOn) {
  // A frame without a fixed step moves the bodies of the last step again, so a body that left must be gone from them
  // before its memory is released after a frame and reused, here by the stones that come after it. Short frames let
  // several pass without a step.
  AddGround();
  const struct {
    const char* how;
    void (*leave)(SceneObject& stone);
  } cases[] = {
      {"destroyed", [](SceneObject& stone) { stone.DestroyNow(); }},
      {"destroyed at the end of the frame", [](SceneObject& stone) { stone.Destroy(); }},
      {"switched off", [](SceneObject& stone) { stone.Get<RigidBody>()->SetEnabled(false); }},
      {"hidden", [](SceneObject& stone) { stone.SetActive(false); }},
      {"broken as it lands", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    const auto leaving = SpawnFromText("{at: [0, 3, 0], SphereCollider: {}, RigidBody: {}}");
    const auto staying = SpawnFromText("{at: [3, 3, 0], SphereCollider: {}, RigidBody: {}}");
    // The case without a leave function goes by itself, from inside the contact report.
    if (!c.leave) leaving->Add<Crumble>();
    RunFrames(10);
    if (c.leave) c.leave(*leaving);
    // The reference tests false once its object is destroyed, so it is asked before each use.
    const Vec3 left = leaving ? leaving->Position() : Vec3();
    std::vector<Ref<SceneObject>> later;
    for (int frame = 0; frame < 60; ++frame) {
      if (frame % 10 == 0) later.push_back(SpawnFromText("{at: [-3, 1, 0], SphereCollider: {}, RigidBody: {}}"));
      Application::RunFrame(frame < 10 ? kTestFrameSeconds / 4 : kTestFrameSeconds);
    }
    EXPECT_NEAR(staying->Position().y, 0.5f, 0.05f);
    // Switched off or hidden, the stone must hang exactly where it left the simulation.
    if (leaving) EXPECT_EQ(leaving->Position(), left);
    if (!c.leave) EXPECT_FALSE(leaving);
    for (const auto& object : later) object->DestroyNow();
    staying->DestroyNow();
    if (leaving) leaving->DestroyNow();
  }
}

// The head stands at 1 + 0.7 = 1.7 and 0.7 from the hips, figures that the tests below use. The
// shin may twist from 0 to 90 degrees, so it bends one way only.
const char* const kFigure = R"(
Ragdoll:
  eventSeconds: 3
  getsUp: true
  bones:
    - {bone: Hips, mass: 8, radius: 0.2, to: [0, 0.5, 0]}
    - {bone: Head, mass: 2, radius: 0.15, to: [0, 0.2, 0]}
    - {bone: Thigh, mass: 3, to: [0, -0.4, 0]}
    - {bone: Shin, mass: 2, to: [0, -0.4, 0], twist: [0, 90], swing: 2}
/Hips: {at: [0, 1, 0], /Head: {at: [0, 0.7, 0]}, /Thigh: {/Shin: {at: [0, -0.5, 0]}}})";

TEST(Ragdoll, FallsInOnePieceWithinItsLimitsAndBlendsBack) {
  AddGround();
  const auto figure = SpawnFromText(kFigure);
  const auto ragdoll = figure->Get<Ragdoll>();
  const auto head = figure->FindDeep("Head"), shin = figure->FindDeep("Shin");
  std::string events;
  ragdoll->timeEnded.Add(nullptr, [&] { events += "time "; });
  ragdoll->recovered.Add(nullptr, [&] { events += "up"; });

  // A flinch is a passing push: the head swings out and is back in its pose soon after, without a
  // fall.
  ragdoll->Flinch(0, {0, 0, 10});
  RunSeconds(0.1f);
  EXPECT_GT(head->Position().z, 0.1f);
  RunSeconds(0.5f);
  EXPECT_NEAR(head->Position().z, 0, 1e-4f);

  ragdoll->Fall(1, {0, 0, 10}, {0, 0, 20});
  for (int frame = 0; frame < 170; ++frame) {
    RunFrames();
    // DeltaAngle makes the angle signed, so 350 counts as -10. The joint may give up to 15 degrees
    // past its limit of 0.
    EXPECT_GT(DeltaAngle(0, shin->LocalEuler().x), -15) << "the knee bent backwards";
  }
  EXPECT_NEAR(head->Position().y, 0.2f, 0.2f);
  // The joint must hold the head at its distance from the hips, however the body lands.
  EXPECT_NEAR(glm::length(head->LocalPosition()), 0.7f, 0.03f);

  RunSeconds(0.4f);
  // Recovery is caught half way; half a second later it has ended, and both events have come in
  // order.
  EXPECT_EQ(ragdoll->CurrentState(), Ragdoll::State::Recovering);
  RunSeconds(0.5f);
  EXPECT_EQ(events, "time up");
  EXPECT_NEAR(head->Position().y, 1.7f, 1e-3f);
  // The figure gets up where it fell, so its root has moved along with the push.
  EXPECT_GT(figure->Position().z, 0.3f);
}

TEST(Ragdoll, ItsPartsTriggerNoneOfEachOtherButThoseOfAnotherFigure) {
  const auto figureAt = [](float x, const char* hips) {
    return SpawnFromText(fmt::format(R"({{at: [{}, 0, 0], Ragdoll: {{bones: [{{bone: Hips, to: [0, 0.5, 0]}},
      {{bone: Head, to: [0, 0.2, 0]}}]}}, /Hips: {{at: [0, 1, 0], {}/Head: {{at: [0, 0.7, 0], SphereCollider: {{}}}}}}}})",
                                     x, hips));
  };
  // The trigger of radius 1.2 covers the figure's own head, 0.7 above, as well as the other's,
  // which is 0.86 away. Only the latter may be heard.
  const auto figure = figureAt(0, "SphereCollider: {radius: 1.2, trigger: true}, ");
  const auto ear = figure->FindDeep("Hips")->Add<Ear>();
  figureAt(0.5f, "");
  RunSeconds(0.2f);
  EXPECT_EQ(ear->heard, "enter Head;");
}

TEST(Ragdoll, AFallenFigureSleepsWholeOnceItLiesStillAndABlowWakesIt) {
  AddGround();
  const auto figure = SpawnFromText(kFigure);
  const auto ragdoll = figure->Get<Ragdoll>();
  ragdoll->getsUp = false;
  // Longer than the whole test, so that the end of the fall does not disturb the sleep.
  ragdoll->eventSeconds = 30;
  // Counts over all four parts, which must sleep or wake together: the checks ask for 0 or 4.
  const auto asleep = [&] {
    int sleeping = 0;
    for (int part = 0; part < std::ssize(ragdoll->bones); ++part) sleeping += ragdoll->BodyOf(part)->IsAsleep();
    return sleeping;
  };
  ragdoll->Fall(1, {0, 0, 10}, {0, 0, 20});
  RunSeconds(0.5f);
  EXPECT_EQ(asleep(), 0);
  RunSeconds(2);
  EXPECT_EQ(asleep(), 4);
  const auto head = figure->FindDeep("Head");
  const Vec3 lying = head->Position();
  RunSeconds(1);
  // Exact, since a sleeping part must not creep at all.
  EXPECT_EQ(head->Position(), lying);

  // The push is given to one part, and three frames later the whole figure must be awake.
  ragdoll->Flinch(1, {0, 30, 0});
  RunFrames(3);
  EXPECT_EQ(asleep(), 0);
  EXPECT_GT(head->Position().y, lying.y);
  RunSeconds(4);
  EXPECT_EQ(asleep(), 4);
  EXPECT_NEAR(head->Position().y, lying.y, 0.1f);
}

}  // namespace
}  // namespace engine
