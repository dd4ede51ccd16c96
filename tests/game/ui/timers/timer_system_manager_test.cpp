/*
 * Checks which clock moves the timers of each group in TimerSystemManager, and that stalls and
 * removed timers add no time.
 */
#include "game/ui/timers/timer_system_manager.h"

#include <gtest/gtest.h>

#include "engine/routine/time.h"
#include "game/core/components/call_back_count_down.h"
#include "tests/support/frames.h"

namespace Ludra {
namespace {

std::shared_ptr<TimerClass> StartTimer(TimerGroup group) {
  const auto timer = std::make_shared<CallBackCountDown>(100, 1, nullptr);
  TimerSystemManager::Instance().AddTimer(group, timer);
  return timer;
}

TEST(Timers, EachGroupFollowsItsOwnClockAndScale) {
  const auto game = StartTimer(TimerGroup::Normal), battery = StartTimer(TimerGroup::Infrared_Battery),
             real = StartTimer(TimerGroup::NoScale);
  TimerSystemManager::Instance().SetTimerSystemTimeScale(TimerGroup::Infrared_Battery, 0);
  engine::Time::SetScale(0.5f);
  // Two real seconds at half speed give the normal group 1. The battery group has its own scale of
  // 0, and NoScale ignores the engine's scale.
  RunSeconds(2);
  EXPECT_NEAR(game->passTime, 1, 0.05f);
  EXPECT_EQ(battery->passTime, 0);
  EXPECT_NEAR(real->passTime, 2, 0.05f);
}

TEST(Timers, ALongStallOrRemovalAdvancesNothing) {
  const auto stalled = StartTimer(TimerGroup::NoScale), removed = StartTimer(TimerGroup::NoScale);
  // The manager is shared and may hold other timers, so only the difference is checked.
  const int counted = TimerSystemManager::Instance().Count();
  TimerSystemManager::Instance().RemoveTimer(TimerGroup::NoScale, removed);
  EXPECT_EQ(TimerSystemManager::Instance().Count(), counted - 1);
  // One frame of 30 seconds is skipped as a whole, not shortened: the timer then shows just the
  // second that follows.
  engine::Application::RunFrame(30);
  RunSeconds(1);
  EXPECT_NEAR(stalled->passTime, 1, 0.05f);
  EXPECT_EQ(removed->passTime, 0);
}

}  // namespace
}  // namespace Ludra
