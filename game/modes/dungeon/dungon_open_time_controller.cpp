/*
 * Shows the time left in the dungeon period and takes off one second for each second of real time.
 * When the count runs out it has the manager build a new map and starts again from the full
 * period.
 */
#include "game/modes/dungeon/dungon_open_time_controller.h"

#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/widget/text.h"
#include "game/core/utils/corvane_utils.h"
#include "game/data/save/player.h"
#include "game/modes/dungeon/dungon_manager.h"

ENGINE_REGISTER(DungonOpenTimeController);

void DungonOpenTimeController::OnCreate() { expiredTime = Get<engine::Text>(); }

void DungonOpenTimeController::Show() {
  if (expiredTime) expiredTime->text = corvane::Utils::ParseTimeSeconds(std::max(mLeftTime, 0), true);
  mLastDelta = engine::Time::Real();
}

void DungonOpenTimeController::OnFirstFrame() {
  mLeftTime = DungonManager::SecondsLeftInPeriod();
  // A refresh time of 0 means that no period has begun, so this starts one. mLeftTime already
  // holds the whole 172800 seconds in that case.
  if (corvane::Player::Instance().GetDungonRefreshTime() == 0) DungonManager::Instance().BuildDungon(true);
  Show();
}

void DungonOpenTimeController::OnFrame() {
  if (mLeftTime <= 0 || engine::Time::Real() - mLastDelta < 1) return;
  if (--mLeftTime <= 0) {
    DungonManager::Instance().BuildDungon(true);
    mLeftTime = DungonManager::DungonRefreshTime;
  }
  Show();
}
