/*
 * Starts a routine that writes the run's seconds into the label whenever the component is enabled.
 */
#include "game/modes/ranking/ranking_run_clock.h"

#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/widget/text.h"
#include "game/modes/ranking/ranking_manager.h"

ENGINE_REGISTER(RankingRunClock);

void RankingRunClock::OnEnable() { Start(RankingManager::ShowRunTime(label, RankingManager::RunSeconds, true)); }
