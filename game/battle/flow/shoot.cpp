/*
 * Builds the shooting panel and announces it. ReadRootPanelAhead and Init both ask RootPanelPath,
 * so the early read serves Init only if the cell index and ranking state are the same at both
 * calls.
 */
#include "game/battle/flow/shoot.h"

#include "engine/render/camera.h"
#include "engine/scene/registration.h"
#include "engine/widget/canvas.h"
#include "game/battle/view/shoot_view.h"
#include "game/core/core.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/orrin_facade.h"
#include "game/data/state/global_data_source.h"
#include "game/modes/ranking/ranking_manager.h"
#include "game/ui/framework/ludra_utils.h"

namespace {

std::string_view RootPanelPath() {
  // A cell index above 0 wins over ranking.
  if (Qel::Data::PlayerProxy::Instance().param.cellIndex > 0) return "Prefabs/UI/DungonShootRootPanel";
  if (RankingManager::Instance().IsRanking) return "Prefabs/UI/RankingShootRootPanel";
  return "UnPack/ShootRootPanelCompared";
}

}  // namespace

ENGINE_REGISTER(Shoot);

void Shoot::Init(GameType) {
  if (QelCore::Core::ResLoader) LoadFinished(*QelCore::Core::ResLoader->Load(RootPanelPath()));
  // The obstacle is kept only in the animal game.
  if (GlobalDataSource::Instance().gameType != GlobalTypes::GameType::Animal && m_navmeshobstacle) {
    m_navmeshobstacle->Destroy();
  }
}

void Shoot::ReadRootPanelAhead() {
  if (QelCore::Core::ResLoader) QelCore::Core::ResLoader->Load(RootPanelPath());
}

void Shoot::LoadFinished(const engine::ObjectTemplate& rootPanel) {
  const engine::Ref<engine::SceneObject> panel = rootPanel.Instantiate();
  const auto canvas = panel->Get<engine::Canvas>();
  canvas->SetCamera(Ludra::Utils::CreatUICanvas());
  canvas->planeDistance = 1;
  // Handed over before ShootReady is sent, so that whoever reacts to it finds the panel complete.
  panel->Get<ShootView>()->mTransShooter = mTranShooter;
  QelCore::OrrinFacade::Instance().SendNotification(UMessage::ShootReady);
}

void Shoot::OnDisable() {
  // Detaches the cameras from their render targets, passing over those already gone.
  for (const auto& camera : mAllCamera) {
    if (camera) camera->target = nullptr;
  }
}
