/*
 * Checks easing curves and tweens by running simulated time and comparing values at chosen
 * moments. Static calls start the tweens, and chained calls add delay, clock, pause or callbacks.
 * The expected numbers follow from duration, delay and time scale.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include "engine/base/enum_names.h"
#include "engine/routine/time.h"
#include "engine/scene/component.h"
#include "engine/widget/graphic.h"
#include "tests/support/frames.h"

namespace engine {
namespace {

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
  for (const EnumMember& member : EnumMembers<Ease>()) {
    const auto ease = static_cast<Ease>(member.value);
    // Samples 0.001 apart may differ by at most 0.05. Step is left out because it is itself a
    // jump.
    for (int i = 0; ease != Ease::Step && i < 1000; ++i) {
      ASSERT_NEAR(ApplyEase(ease, i / 1000.0f), ApplyEase(ease, (i + 1) / 1000.0f), 0.05f) << member.name << i;
    }
  }
  // 1 - (1 - 0.5)^3 = 0.875.
  EXPECT_FLOAT_EQ(ApplyEase(Ease::OutCubic, 0.5f), 0.875f);
  EXPECT_GT(ApplyEase(Ease::OutBack, 0.7f), 1);
}

TEST(Tween, WaitsGoesThereAndBackAndEndsOnce) {
  const auto object = SceneObject::Create("Icon");
  int ends = 0;
  const Tween tween = Tween::MoveLocalX(object, 10, 1).After(0.5f).PingPong(1).Then(nullptr, [&] { ++ends; });
  Tween::RotateLocal(object, {0, 0, -720}, 8);
  Tween::Alpha(object, 0, 2);
  RunSeconds(1);
  // After 1 second the move has waited 0.5 and run 0.5, so x is 5; the turn of -720 over 8 seconds
  // is at -90, read as 270; alpha is halfway to 0. The way back ends at 2.5 seconds.
  EXPECT_NEAR(object->LocalPosition().x, 5, 1e-3);
  EXPECT_NEAR(object->LocalEuler().z, 270, 1e-2);
  EXPECT_NEAR(object->Get<GroupAlpha>()->alpha, 0.5f, 1e-3);
  RunSeconds(2);
  EXPECT_EQ(object->LocalPosition().x, 0);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(tween);
}

TEST(Tween, OnlyWhatIsOnAnObjectEndsWithIt) {
  const auto doomed = SceneObject::Create("Doomed");
  const auto cancelled = SceneObject::Create("Cancelled");
  std::string calls;
  // This delay still fires after its object is gone. The scale acts on the object and ends with
  // it, without its callback, and `On` ties the third to an object whose tweens are cancelled.
  Tween::Delay(doomed, 0.1f, [&] { calls += "owned"; });
  Tween::Scale(doomed, 2, 0.1f).Then(nullptr, [&] { calls += "scaled"; });
  Tween::Delay(nullptr, 0.1f, [&] { calls += "tied"; }).On(cancelled);
  doomed->DestroyNow();
  Tween::CancelOn(cancelled);
  RunSeconds(1);
  EXPECT_EQ(calls, "owned");
}

TEST(Tween, PausesFollowsItsClockAndMayCancelAllFromACallback) {
  float paused = 0, scaled = 0, unscaled = 0;
  Tween::Value(nullptr, 0, 1, 1, [&](float value) { paused = value; }).Unscaled().Pause();
  Tween::Value(nullptr, 0, 1, 1, [&](float value) { scaled = value; });
  Tween::Value(nullptr, 0, 1, 1, [&](float value) { unscaled = value; }).Unscaled();
  // At 60 frames a second this fires on the 30th frame, at 0.5 seconds, once the tweens started
  // before it have moved. The scaled one, at half speed, has then reached 0.25.
  Tween::Delay(nullptr, 0.49f, Tween::CancelAll).Unscaled();
  Time::SetScale(0.5f);
  RunSeconds(2);
  EXPECT_EQ(paused, 0);
  EXPECT_NEAR(scaled, 0.25f, 1e-3);
  EXPECT_NEAR(unscaled, 0.5f, 1e-3);
}

TEST(Tween, FollowsACurveAtAnEvenPaceAndFacesAlongIt) {
  const auto object = SceneObject::Create("Medal");
  Tween::MoveAlong(object, CurvePath({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 10, 0}}), 1, Tween::Facing::AheadFlat);
  // The points are unevenly spaced, but half the time must give half the length, 5. The path runs
  // up y, which is a turn of 90 about z.
  RunSeconds(0.5f);
  EXPECT_NEAR(object->Position().y, 5, 0.02f);
  EXPECT_NEAR(object->Euler().z, 90, 1e-2);
}

}  // namespace
}  // namespace engine
