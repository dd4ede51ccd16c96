/*
 * Stores the mediator and camera callback given at setup, and destroys the field manager along
 * with the view.
 */
#include "game/battle/view/base_shoot_view.h"

#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/view/field_manager.h"

void BaseShootView::RegPlugin(engine::Ref<ShootMediator> mediator, engine::Action<> camTrackDone) {
  mMediator = mediator;
  trackCameraEvent = std::move(camTrackDone);
}

void BaseShootView::OnDestroy() {
  if (fieldMgr) fieldMgr->Destroy();
}
