/*
 * Plays a pause panel in and out and leaves the battle from it. The main button restores the time
 * scale, plays the panel out and loads the lobby once that clip has run. DoJob stands apart: it is
 * static and starts a match of the given stage.
 */
#include "game/hud/pause/pause_panel_manager.h"

#include "engine/animation/clip_player.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/button.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/core/game.h"
#include "game/core/global.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/orrin_facade.h"
#include "game/core/scene_name.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/prvent_multiple_call.h"

namespace {

void LoadLobby() {
  QelCore::OrrinFacade::Instance().SendNotification(UMessage::ShootEnd);
  engine::Tween::CancelAll();
  // The callback has no owner and touches only a global, so it does not depend on this panel.
  const engine::Action<std::string> loaded{nullptr,
                                           [](const std::string&) { Global::preScene = SceneName::SplashScene; }};
  Qel::Loader::ResLoaderMgr::Instance().LoadSceneAsync(SceneName::GameScene, Qel::Loader::ResCacheMode::Prefab, {},
                                                       loaded);
}

}  // namespace

ENGINE_REGISTER(PausePanelManager);

void PausePanelManager::OnFirstFrame() {
  btnMain->clicked.Add(this, [this] { OnClickBtnMain(); });
}

float PausePanelManager::OnPause() {
  goPoint->SetActive(true);
  return mAnimation->Play("ShootQuitFadeIn");
}

float PausePanelManager::OnResume() { return mAnimation->Play("ShootQuitOut"); }

void PausePanelManager::OnClickBtnMain() {
  engine::Time::SetScale(1);
  StaticObjectManager::safeReuse();
  // OnResume both starts the closing clip and gives its length, which is the delay before
  // LoadLobby.
  corvane::Game::DelayedCall(this, LoadLobby, OnResume());
}

void PausePanelManager::DoJob(int stageId) {
  // Has to come first: a call refused here creates no match and loads nothing.
  if (PrventMultipleCall::entry()) return;
  Qel::Data::PlayerProxy::Instance().CreateMatch(stageId, GameType::ActualCombat);
  StaticObjectManager::LoadBattleField(stageId, GameType::ActualCombat);
  Qel::Sound::SoundManager::Instance().FadeOutSound(0, 1);
}
