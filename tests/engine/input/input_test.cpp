/*
 * Touch events fed in together are spread over later frames, one phase to a frame, so that a quick
 * flick is not lost.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "tests/support/frames.h"

namespace engine {
namespace {

TEST(Input, AFlickWithinOneFrameShowsEachPhaseInTurn) {
  InputFeed::FingerDown(0, {10, 10});
  InputFeed::FingerMove(0, {15, 10});
  InputFeed::FingerMove(0, {30, 10});
  InputFeed::FingerUp(0, {30, 10});
  const std::pair<TouchPhase, float> expected[] = {
      {TouchPhase::Began, 0}, {TouchPhase::Moved, 20}, {TouchPhase::Ended, 0}};
  for (const auto& [phase, travel] : expected) {
    RunFrames();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, phase);
    EXPECT_EQ(Input::Touches()[0].delta.x, travel);
  }
  RunFrames();
  EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
}  // namespace engine
