/*
 * Checks the step queue by letting steps and the final callback write to one log: "(" when a step
 * starts, ")" when it ends and "!" on completion.
 */
#include "game/lobby/sequence/main_map_show_controller.h"

#include <gtest/gtest.h>

namespace {

struct Step : MainMapBase {
  Step(std::string& log, bool endsAtOnce) : log(log), endsAtOnce(endsAtOnce) {}
  void OnPlay() override {
    log += '(';
    if (endsAtOnce) EndCallBack();
  }
  void OnEnd() override { log += ')'; }

  std::string& log;
  bool endsAtOnce;
};

TEST(MainMapShowController, PlaysOneStepAtATimeAndCompletesOnce) {
  std::string log;
  MainMapShowController steps;
  steps.overCallback = {nullptr, [&] { log += '!'; }};
  // Playing an empty queue is over at once and adds no "!", as the later logs show.
  steps.Play();
  EXPECT_TRUE(steps.isOver());

  steps.Reset();
  for (bool endsAtOnce : {true, true, false}) steps.Add(std::make_shared<Step>(log, endsAtOnce));
  steps.Play();
  EXPECT_EQ(log, "()()(");
  steps.Play();
  steps.Play();
  EXPECT_EQ(log, "()()()!");
}

}  // namespace
