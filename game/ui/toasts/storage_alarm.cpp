/*
 * Runs an endless routine that each second shows a tip if a write alarm is pending and then tries
 * all the failed writes again.
 */
#include "game/ui/toasts/storage_alarm.h"

#include "engine/platform/failed_writes.h"
#include "engine/routine/routine.h"
#include "game/core/game.h"
#include "game/ui/kit/language_label.h"
#include "game/ui/toasts/alert_tips.h"

namespace {

engine::Routine Watch() {
  constexpr float kRetrySeconds = 1;
  for (;;) {
    co_await engine::RealSeconds(kRetrySeconds);
    if (engine::FailedWrites::TakeAlarm()) AlertTips::ShowTips(Translated("CANNOT SAVE. PLEASE FREE SOME SPACE"));
    engine::FailedWrites::RetryAll();
  }
}

}  // namespace

void WatchFailedWrites() { corvane::Game::Instance().Start(Watch()); }
