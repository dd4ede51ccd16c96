/*
 * Wraps a countdown in the shared timer system so that its holder has one pending call at most:
 * starting cancels the previous timer first.
 */
#include "game/lobby/sequence/one_timer.h"

#include "game/core/components/call_back_count_down.h"
#include "game/ui/timers/timer_system_manager.h"

void OneTimer::Start(engine::SceneObject& carrier, float seconds, float interval, engine::Action<> call) {
  Cancel();
  const auto timer = std::make_shared<SafeCallBackCountDown>(seconds, interval, std::move(call));
  timer->executionObject = &carrier;
  Ludra::TimerSystemManager::Instance().AddTimer(Ludra::TimerGroup::Normal, timer);
  countDown = timer;
}

void OneTimer::Cancel() {
  // The weak handle is emptied first and locks to null once the timer is gone, so cancelling twice
  // is harmless.
  if (const auto timer = std::exchange(countDown, {}).lock()) {
    Ludra::TimerSystemManager::Instance().RemoveTimer(Ludra::TimerGroup::Normal, timer);
  }
}
