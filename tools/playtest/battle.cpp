#include "tools/playtest/battle.h"

#include "engine/scene/scenes.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/view/shoot_view.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/scene_name.h"
#include "game/data/save/player.h"
#include "game/data/state/global_data_source.h"
#include "game/hud/revive/resurrection_panel.h"
#include "game/ui/framework/ui_base_controller.h"
#include "game/ui/system/loading_view.h"
#include "tools/playtest/lobby.h"

namespace playtest {
namespace {

using Qel::Data::PlayerProxy;

void StartFromTitle(Session& game, int level) {
  if (level == 1 && corvane::Player::Instance().IsFirstLogin()) return game.LogIn();
  if (level != GlobalDataSource::kFirstAnimalLevel) PassLevelsUpTo(level - 1, ShootPhase::Gold);
  OpenLobby(game);
}

bool IsLoading() {
  const auto overlay = engine::Scenes::FindFirst<LoadingView>();
  return overlay && overlay->IsShowing();
}

}  // namespace

void EnterLevel(Session& game, int level, const std::vector<int>& items) {
  game.Boot();
  if (engine::Scenes::IsLoaded(SceneName::SplashScene)) StartFromTitle(game, level);
  if (!IsLoading()) GlobalDataSource::Instance().EnterLevel(level);
  for (int item : items) corvane::Player::Instance().AddLevelItem(item, 1);
  PlayerProxy::Instance().param.levelItemIDList = items;
  WaitForBattle(game);
}

void WaitForBattle(Session& game) {
  constexpr float kLongestLoad = 15;
  game.WaitUntil("the loading screen", IsLoading);
  game.WaitUntil("the battle", [] { return ShootMediator::Current() && !IsLoading(); }, kLongestLoad);
}

bool ShowsResult() {
  using Ludra::UITag;
  const auto root = Ludra::UIBaseController::Instance();
  return root && (root->IsOpen(UITag::BattleBalancePanel) || root->IsOpen(UITag::CountDownPanel) ||
                  root->IsOpen(UITag::FailReason));
}

void WaitForResult(Session& game) {
  constexpr float kLongestEnding = 30;
  const auto offersRevive = [] { return BattleView().mResurrectPanel->IsRunning(); };
  game.WaitUntil("the battle's end", [&] { return ShowsResult() || offersRevive(); }, kLongestEnding);
  if (offersRevive()) game.Tap("GiveUp");
  game.WaitUntil("the result", ShowsResult, kLongestEnding);
}

ShootView& BattleView() { return *ShootMediator::Current()->view; }

PlayerInfo& BattlePlayer() { return *ShootMediator::Current()->CurPlayer; }

}  // namespace playtest
