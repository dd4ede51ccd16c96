#include "game/modes/ranking/ranking_run_clock.h"

#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/widget/text.h"
#include "game/modes/ranking/ranking_manager.h"

ENGINE_REGISTER(RankingRunClock);

void RankingRunClock::OnEnable() { Start(Tick()); }

engine::Routine RankingRunClock::Tick() {
  while (true) {
    label->text = RankingManager::ParseTimeSeconds(RankingManager::RunSeconds(), true);
    co_await engine::RealSeconds(1);
  }
}
