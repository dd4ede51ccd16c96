/*
 * Checks that the world matrix, scale and rotation of nested objects equal, bit for bit, the
 * products of the local ones. A chain of objects is built from local poses, then moved, read and
 * re-parented, and its links are compared with products worked out afresh. `PoseVersion` is a
 * second witness: it must change for the moved object and those below it, and for no other link.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/scene/component.h"

namespace engine {
namespace {

struct LocalPose {
  Vec3 position;
  Vec3 degrees;
  Vec3 scale;
};

/// The pose an object's parent puts it in, built the plain way.
Mat4 PlainMatrix(const SceneObject& object) {
  Mat4 local = glm::mat4_cast(object.LocalRotation());
  // Scaling the three columns gives rotation times scale, and the position then fills the fourth.
  // The result is compared to the last bit, so a different order of operations could fail by
  // rounding alone.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= object.LocalScale()[axis];
  local[3] = Vec4(object.LocalPosition(), 1);
  return object.Parent() ? object.Parent()->LocalToWorld() * local : local;
}

// Other code compares poses exactly, and a sign of zero can change an angle that is worked out from them.
void ExpectBitwiseSame(const SceneObject& object) {
  SCOPED_TRACE(object.Path());
  const Mat4 expected = PlainMatrix(object);
  // A plain comparison would take 0 and -0 as equal; the bytes tell them apart.
  EXPECT_EQ(std::memcmp(&object.LocalToWorld(), &expected, sizeof expected), 0) << object.Position().x;
  const Vec3 scale = object.Parent() ? object.Parent()->WorldScale() * object.LocalScale() : object.LocalScale();
  EXPECT_EQ(std::memcmp(&scale, &object.WorldScale()[0], sizeof scale), 0);
  const Quat rotation = object.Parent() ? object.Parent()->Rotation() * object.LocalRotation() : object.LocalRotation();
  const Quat cached = object.Rotation();
  EXPECT_EQ(std::memcmp(&rotation, &cached, sizeof rotation), 0);
}

std::vector<Ref<SceneObject>> MakeChain(const std::vector<LocalPose>& poses) {
  std::vector<Ref<SceneObject>> chain;
  for (const LocalPose& pose : poses) {
    chain.push_back(SceneObject::Create("Link", chain.empty() ? nullptr : chain.back()));
    chain.back()->SetLocalPosition(pose.position);
    chain.back()->SetLocalEuler(pose.degrees);
    chain.back()->SetLocalScale(pose.scale);
  }
  return chain;
}

TEST(ScenePose, WorldPosesAreTheProductsOfTheLocalOnesToTheLastBit) {
  // The poses include -0, mirrored axes, a zero scale and very large and small numbers, where a
  // different order of products is likelier to show.
  const std::vector<Ref<SceneObject>> chain = MakeChain({
      {{10, -0.0f, 3}, {0, 90, 0}, {-2, 2, 2}},
      {{1e-7f, 2, -3}, {20, 30, 40}, {1, 0.3f, -1}},
      {{0, 0, 0}, {-0.0f, 180, 0}, {1, 1, 1}},
      {{-5, 1e6f, 0.25f}, {89, -45, 7}, {0, 4, 1e-5f}},
  });
  for (const auto& link : chain) ExpectBitwiseSame(*link);
}

// Each move, with reads in between that bring only some links up to date, must reach every link below it.
TEST(ScenePose, AMoveReachesEveryDescendantWhateverWasReadBetween) {
  const std::vector<Ref<SceneObject>> chain = MakeChain({{{1, 0, 0}, {0, 10, 0}, {1, 1, 1}},
                                                         {{0, 1, 0}, {10, 0, 0}, {2, 2, 2}},
                                                         {{0, 0, 1}, {0, 0, 10}, {1, 1, 1}},
                                                         {{1, 1, 1}, {}, {0.5f, 1, 1}}});
  const auto sibling = SceneObject::Create("Sibling", chain[1]);
  const auto version = [](const Ref<SceneObject>& object) { return object->PoseVersion(); };

  struct Step {
    int moved;
    int read;
  };
  for (const Step step : {Step{1, 3}, Step{2, 1}, Step{0, 2}, Step{3, 0}, Step{1, 1}, Step{0, 3}}) {
    SCOPED_TRACE(testing::Message() << "move " << step.moved << ", read " << step.read);
    std::vector<uint32_t> before;
    for (const auto& link : chain) before.push_back(version(link));
    const uint32_t siblingBefore = version(sibling);

    chain[step.moved]->Translate({0.5f, 0, 0});
    // The result is dropped: the read is there so that the scale change after it meets poses that
    // were just worked out.
    chain[step.read]->Position();
    chain[step.moved]->SetLocalScale(chain[step.moved]->LocalScale() * 1.5f);
    for (size_t i = 0; i < chain.size(); ++i) {
      // A move of link 2, for example, must change the versions of 2 and 3 and leave 0 and 1 as
      // they were.
      EXPECT_EQ(version(chain[i]) != before[i], static_cast<int>(i) >= step.moved) << i;
      ExpectBitwiseSame(*chain[i]);
    }
    // The sibling hangs under link 1, so it follows moves of links 0 and 1.
    EXPECT_EQ(version(sibling) != siblingBefore, step.moved <= 1);
    ExpectBitwiseSame(*sibling);
  }

  // Link 3 comes along as the child of link 2, so both now take their world pose through the
  // sibling.
  chain[2]->SetParent(sibling, Keep::LocalPose);
  for (const auto& link : chain) ExpectBitwiseSame(*link);
  EXPECT_EQ(chain[3]->WorldScale(), sibling->WorldScale() * chain[2]->LocalScale() * chain[3]->LocalScale());
}

}  // namespace
}  // namespace engine
