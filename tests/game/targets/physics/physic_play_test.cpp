#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/scene/object_template.h"
#include "game/targets/model/target_data.h"
#include "game/targets/model/target_object.h"
#include "game/targets/physics/physic_play_break_ctrl.h"
#include "tests/support/frames.h"

namespace {

using engine::Vec3;

/// A stack target of that kind, whose model hides two pieces of mass 1 each, so that a piece's velocity is the
/// impulse that it got. `head` comes first: the object's own settings and the component's.
template <class Kind>
engine::Ref<Kind> StackTarget(std::string_view head) {
  const auto shape = engine::SpawnFromText(fmt::format(R"({}
TargetData: {{}}
/Model: {{RigidBody: {{kinematic: true}}, BoxCollider: {{size: 1}}}}
/Parts: {{/A: {{RigidBody: {{kinematic: true}}, BoxCollider: {{size: 0.2}}}}, /B: {{RigidBody: {{kinematic: true}}, BoxCollider: {{size: 0.2}}, at: [0.5, 0, 0]}}}})",
                                                       head));
  RunFrames();
  // The targets outlive their shapes here, as a manager's do.
  static std::vector<std::shared_ptr<TargetObject>> targets;
  const auto& target = targets.emplace_back(std::make_shared<TargetObject>());
  target->m_objShape = target->m_trans = shape;
  target->m_shape = shape->Get<TargetData>();
  const auto behaviour = shape->Get<Kind>();
  behaviour->targetObj = target;
  return behaviour;
}

engine::Ref<PhysicPlayBreakCtrl> Block(std::string_view extra = "") {
  return StackTarget<PhysicPlayBreakCtrl>(
      fmt::format("PhysicPlayBreakCtrl: {{model: Model, partsModel: Parts, explosionForce: 10{}}}", extra));
}

TEST(PhysicPlayBreakCtrl, ScattersItsPiecesOnlyWhenPushedAlongAnAxis) {
  const std::pair<Vec3, bool> cases[] = {
      {{0.6f, 0.8f, 0}, false}, {{0, 0, 0}, false}, {{0, 1, 0}, true}, {{0, 0, 1}, true}};
  for (const auto& [direction, scatters] : cases) {
    const auto block = Block();
    block->DeathTarget(direction);
    for (const char* name : {"Parts/A", "Parts/B"}) {
      const Vec3 velocity = block->Object().Find(name)->Get<engine::RigidBody>()->Velocity();
      const Vec3 push = 10.0f * direction;
      // Scattering goes across the push only, and by at most half of it each way.
      EXPECT_NEAR(glm::dot(velocity, direction), glm::dot(push, direction), 1e-3f) << direction.x << direction.y;
      if (!scatters) EXPECT_NEAR(glm::distance(velocity, push), 0, 1e-3f) << direction.x << direction.y;
      if (scatters) EXPECT_LE(glm::distance(velocity, push), 10 * 0.5f * std::sqrt(2.0f) + 1e-3f);
    }
    block->Object().DestroyNow();
  }
}

TEST(PhysicPlayBreakCtrl, AnExplosiveBlockGoesUpWholeWhenShot) {
  const auto block = Block(", boomPower: 5, boomRange: 3");
  block->death(nullptr, nullptr);
  EXPECT_FALSE(block->Object().Child("Model")->IsActive());
  EXPECT_FALSE(block->Object().Child("Parts")->IsActive()) << "its pieces stay hidden";
  block->Object().DestroyNow();
}

TEST(PhysicPlayBottleCtrl, ThrowsItsPiecesUpwardsEvenUpsideDown) {
  const auto bottle =
      StackTarget<PhysicPlayBottleCtrl>("turn: [0, 0, 180]\nPhysicPlayBottleCtrl: {model: Model, partsModel: Parts}");
  engine::SceneObject& shape = bottle->Object();
  bottle->death(nullptr, nullptr);
  RunFrames(2);
  for (const char* name : {"Parts/A", "Parts/B"}) {
    EXPECT_GT(shape.Find(name)->Get<engine::RigidBody>()->Velocity().y, 0) << name;
  }
  shape.DestroyNow();
}

}  // namespace
