/*
 * Checks the animal prefabs on a bare floor with only the engine started, not the whole game.
 * SetUp spawns one of each species into a shared list, and the tests probe them in three ways:
 * rays through the organs, orders to the animator, and a ragdoll fall. Failures name the animal,
 * or the state that was not reached.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/ragdoll.h"
#include "engine/scene/object_template.h"
#include "game/targets/zones/target_controller.h"
#include "tests/support/playthrough.h"

namespace {

using engine::Ref;
using engine::Vec3;

/// One of each species, in a row on a bare floor.
class Species : public Playthrough {
 protected:
  void SetUp() override {
    game.StartEngine();
    const auto floor = engine::SceneObject::Create("Floor")->Add<engine::BoxCollider>();
    floor->size = {200, 2, 200};
    // A box two high, centred one below zero, has its top at height 0, where the animals stand.
    floor->center = {0, -1, 0};
    for (const std::string name : {"Deer", "Boar", "Wolf", "Bear", "Fox", "Goat"}) {
      const auto animal = engine::Spawn("Prefabs/Targets/Animal/" + name);
      // The list grows after each placing, so the animals stand at z 0, 5, 10 and so on up to 25.
      animal->SetPosition({0, 0, 5.0f * animals.size()});
      animal->SetLocalScale(1.6f);
      animals.push_back(animal);
    }
    game.RunFrames(2);
  }

  std::vector<Ref<engine::SceneObject>> animals;
};

TEST_F(Species, CanBeHitInEachOrganAlone) {
  for (const auto& animal : animals) {
    const auto zones = animal->Get<corvane::TargetController>();
    for (const auto& [organ, location] :
         {std::pair{"Heart", Location::Heart}, {"Lungs", Location::Lung}, {"Brain", Location::Head}}) {
      const Vec3 from = animal->FindDeep(organ)->Position() - engine::kRight * 10.0f;
      Ref<engine::Collider> best;
      // The ray starts 10 to one side of the organ and runs 20, so it passes right through the
      // body. Of everything it hits, the collider with the highest score is kept, so skin or limbs
      // in front do not hide the organ.
      for (const auto& hit : engine::Physics::RaycastAll({from, engine::kRight}, 20)) {
        if (zones->GetScore(hit.collider) > zones->GetScore(best)) best = hit.collider;
      }
      EXPECT_EQ(zones->GetLocation(best), location) << animal->Name() << ' ' << organ;
    }
  }
}

TEST_F(Species, ReachEveryStateThatTheyAreAskedFor) {
  constexpr struct {
    int state, child;
    const char* reached;
  } kOrders[] = {{1, 1, "Graze"},  {4, 0, "Move"},      {1, 3, "Idle.Normal.Behavior"},
                 {4, 0, "Move"},   {1, 2, "LookAbout"}, {2, 1, "Alert"},
                 {6, 0, "Hit"},    {4, 0, "Move"},      {5, 1, "Attack.Attack01"},
                 {7, 2, "Death02"}};
  const auto animator = animals[0]->GetInChildren<engine::Animator>();
  // The orders run on one animator without a reset, so each starts from the state the last one
  // reached, and their sequence is part of the test.
  for (const auto& order : kOrders) {
    animator->SetInt("State", order.state);
    animator->SetInt("ChildState", order.child);
    EXPECT_TRUE(game.RunUntil([&] { return animator->IsIn(order.reached); }, 2)) << order.reached;
    // Only the order with child 3 should set the flag; the Move after it checks that the flag is
    // cleared again.
    EXPECT_EQ(animator->GetBool("AnimalLieDown"), order.child == 3) << order.reached;
  }
}

TEST_F(Species, FallInOnePieceAndLieOnTheGround) {
  for (const auto& animal : animals) animal->Get<engine::Ragdoll>()->Fall(0, {25, 15, 0}, {170, 100, 0});
  game.RunSeconds(4);
  for (const auto& animal : animals) {
    const Vec3 torso = animal->FindDeep("Torso")->Position();
    EXPECT_LT(glm::distance(torso, animal->Position()), 6) << animal->Name();
    for (const auto& bone : animal->Get<engine::Ragdoll>()->bones) {
      const Vec3 joint = bone.bone->Position();
      // Allows joint heights from -0.1 to 1.3, so no bone may sink through the floor or stay up in
      // the air.
      EXPECT_NEAR(joint.y, 0.6f, 0.7f) << animal->Name() << ' ' << bone.bone->Name();
      EXPECT_LT(glm::distance(joint, torso), 2.2f) << animal->Name() << ' ' << bone.bone->Name();
    }
  }
}

}  // namespace
