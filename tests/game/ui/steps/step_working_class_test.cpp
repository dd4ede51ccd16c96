/*
 * Runs chains of steps through StepWorkingClass and checks how its time scale, its pause and each
 * chain's condition act on them.
 */
#include "game/ui/steps/step_working_class.h"

#include <gtest/gtest.h>

#include "tests/support/frames.h"

namespace Ludra::WorkControl {
namespace {

struct WaitASecond : Step {
  void OnStart() override {}
  void OnUpdate(float deltaTime) override { timer.Advance(deltaTime); }
  void OnEnd() override {}
  bool CanEnd() override { return timer.IsTimerOver(); }

  TimerClass timer{1};
};

std::shared_ptr<StepControllClass> StartWaiting(InspectFuction condition) {
  const auto chain = std::make_shared<StepControllClass>(
      std::vector<std::shared_ptr<Step>>{std::make_shared<WaitASecond>()}, condition);
  StepWorkingClass::Ensure().AddStepControll(chain);
  return chain;
}

TEST(Steps, FollowSlowMotionAndPausesAndAreDroppedForGood) {
  bool wanted = false;
  // The second chain's condition is false from the start, so it is dropped within the first
  // second. Turning it true later does not bring it back.
  const auto kept = StartWaiting([] { return true; }), dropped = StartWaiting([&] { return wanted; });
  StepWorkingClass::instance->timeScale = 0.5f;
  RunSeconds(1);
  wanted = true;
  StepWorkingClass::instance->canWork = false;
  RunSeconds(5);
  StepWorkingClass::instance->canWork = true;
  // The step needs 1 second of scaled time. It has 0.5 from the first second and none from the
  // pause; this brings it to 0.95, and the next 0.2 to 1.05.
  RunSeconds(0.9f);
  EXPECT_FALSE(kept->Over());
  RunSeconds(0.2f);
  EXPECT_TRUE(kept->Over());
  RunSeconds(3);
  EXPECT_FALSE(dropped->Over());
}

}  // namespace
}  // namespace Ludra::WorkControl
