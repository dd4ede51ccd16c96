/*
 * Passes a hold or release to the ShootView above it only on a change; without a view, Pause stays
 * as it is.
 */
#include "game/hud/pause/pause_ctrl.h"

#include "engine/scene/registration.h"
#include "game/battle/view/shoot_view.h"

ENGINE_REGISTER(PauseCtrl);

void PauseCtrl::OnCreate() {
  view = Object().GetInParents<ShootView>();
  if (view) view->pauseCtrl = this;
}

void PauseCtrl::PauseOrStart(bool isPause) {
  if (view && std::exchange(Pause, isPause) != isPause) view->HoldBattle(isPause);
}
