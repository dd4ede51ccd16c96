/*
 * Schedules the destruction of the watched object at 3 seconds and a call on it at 5, with pObj
 * and trans tested before the position is set.
 */
#include "game/devtools/scripts/destory_test_manager.h"

#include "engine/scene/registration.h"
#include "game/core/game.h"

namespace Qel::Test {

ENGINE_REGISTER(PluginDestoryObject, restoreTrans);
ENGINE_REGISTER(DestoryTestManager, Call);

void PluginDestoryObject::restoreTrans() {
  if (trans) trans->SetPosition({0, 0, 0});
}

void DestoryTestManager::OnFirstFrame() {
  if (pObj) pObj->Object().Destroy(kDestroySeconds);
  corvane::Game::DelayedCall(this, [this] { Call(); }, kCallSeconds);
}

void DestoryTestManager::Call() {
  if (pObj) pObj->restoreTrans();
}

}  // namespace Qel::Test
