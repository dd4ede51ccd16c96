#include <gtest/gtest.h>

#include "engine/render/effects/line.h"
#include "engine/render/effects/particles.h"
#include "engine/render/effects/viewpoint.h"
#include "engine/scene/object_template.h"
#include "tests/support/frames.h"

namespace engine {
namespace {

Vec3 MiddleOfFirst(Particles& particles, const Mat4& transform) {
  const DrawList& list = particles.Triangles(Viewpoint(), transform);
  return (list.vertices[0].position + list.vertices[2].position) / 2.0f;
}

TEST(Particles, AnEffectEmitsItsBurstsAndRatesAndEndsWithinItsDuration) {
  const auto effect = SpawnFromText(R"(
Particles: {burst: 5, lifetime: 0.5, playOnEnable: false}
/Smoke: {Particles: {delay: 0.5, duration: 1, rate: 10, lifetime: 2, playOnEnable: false}})");
  const auto flash = effect->Get<Particles>(), smoke = effect->Child("Smoke")->Get<Particles>();
  RunFrames(2);
  EXPECT_FALSE(flash->IsShowing());

  EXPECT_FLOAT_EQ(Particles::PlayAll(*effect), 3.5f);
  RunFrames(20);
  EXPECT_EQ(flash->Count(), 5);
  EXPECT_EQ(smoke->Count(), 0);
  RunFrames(100);
  EXPECT_EQ(flash->Count(), 0);
  EXPECT_NEAR(smoke->Count(), 10, 1);
  EXPECT_TRUE(flash->IsShowing());
  RunFrames(93);
  EXPECT_FALSE(flash->IsShowing());
}

TEST(Particles, ALoopRunsUntilStoppedAndIsClearedWhenHidden) {
  const auto loop = SpawnFromText("Particles: {loop: true, prewarm: true, rate: 20, lifetime: 1}")->Get<Particles>();
  RunFrames(1);
  EXPECT_NEAR(loop->Count(), 20, 2);
  RunFrames(200);
  loop->Stop();
  RunFrames(30);
  EXPECT_NEAR(loop->Count(), 10, 2);
  loop->Object().SetActive(false);
  EXPECT_EQ(loop->Count(), 0);
}

TEST(Particles, WorldParticlesStartWhereTheEffectWasPutAndStayThere) {
  const auto effect = SpawnFromText("Particles: {burst: 1, space: world}");
  effect->SetPosition({5, 0, 0});
  RunFrames(1);
  effect->SetPosition({9, 0, 0});
  RunFrames(1);
  EXPECT_FLOAT_EQ(MiddleOfFirst(*effect->Get<Particles>(), Mat4(1)).x, 5);
}

TEST(Trail, ReachesBackAsFarAsItsSeconds) {
  const auto trail = SpawnFromText("Trail: {seconds: 0.5}")->Get<Trail>();
  for (int frame = 0; frame < 100; ++frame) {
    trail->Object().Translate(kRight);
    RunFrames(1);
  }
  EXPECT_NEAR(trail->WorldPoints().back().x, 70, 0.1f);
  RunFrames(40);
  EXPECT_FLOAT_EQ(trail->WorldPoints().back().x, 100);
}

}  // namespace
}  // namespace engine
