/*
 * Brings a playtest session into a battle and waits for its outcome. `EnterLevel` boots the game,
 * prepares progress, weapon and items, starts the level and returns once the battle is running.
 * `WaitForResult` then follows the battle to its result, and the two accessors give tests the
 * current view and player.
 */
#include "tools/playtest/battle.h"

#include "engine/scene/scenes.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/view/shoot_view.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/scene_name.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/revive/resurrection_panel.h"
#include "game/progression/shop/weapon_shop_data.h"
#include "game/ui/framework/ui_base_controller.h"
#include "game/ui/system/loading_view.h"
#include "tools/playtest/lobby.h"

namespace playtest {
namespace {

using Qel::Data::PlayerProxy;

void StartFromTitle(Session& game, int level) {
  // A first login on level 1 needs neither earlier levels nor the lobby, so logging in is all that
  // is done.
  if (level == 1 && corvane::Player::Instance().IsFirstLogin()) return game.LogIn();
  if (level != GlobalDataSource::kFirstAnimalLevel) PassLevelsUpTo(level - 1, ShootPhase::Gold);
  OpenLobby(game);
}

/// Upgrades the weapon in use for the level until it has what the level asks for, as a player who buys what the
/// levels before it asked for will have done.
void FitWeapon(int level) {
  BattleDataSource& shared = BattleDataSource::Instance();
  corvane::Player& player = corvane::Player::Instance();
  const corvane::LevelDefine* row = Tables().GetLevelByID(level);
  if (!row) return;
  std::vector<AttributeShowData> needs;
  for (size_t i = 0; i < row->AttributeTypeData.size(); ++i) {
    // Types and values are parallel lists; `at` throws if there are fewer values than types.
    needs.push_back({.type = corvane::AttributeInfo::AttributeType{row->AttributeTypeData[i]},
                     .value = row->AttributeValueData.at(i)});
  }
  WeaponShopData& shop = shared.GetWeaponShopData();
  const auto place = shop.Find(player.GetWeaponInUse(GlobalTypes::WeaponType{row->fittedWeapon}));
  if (!place) return;
  // The shop calls below take no weapon, so the page and index have to be selected first.
  shop.weaponType = place->page;
  shop.currentWeaponIndex = place->index;
  const int dollars = player.Dollars();
  // A negative index means that nothing is left to upgrade for these needs.
  for (int part; (part = shop.GetAutoLinkUpgradeIndex(needs)) >= 0;) {
    shop.currentUpgradeIndex = part;
    // Adds exactly the price before each purchase. With 500 dollars and a price of 120, the player
    // goes to 620 and back to 500, which the check after the loop relies on.
    player.SetDollars(player.Dollars() + shop.GetUpgradeData().gold, "fitting");
    shop.Upgrade(WeaponShopData::Currency::Gold);
  }
  Expect(player.Dollars() == dollars, "upgrades are paid for at their price");
}

bool IsLoading() {
  const auto overlay = engine::Scenes::FindFirst<LoadingView>();
  return overlay && overlay->IsShowing();
}

}  // namespace

void EnterLevel(Session& game, int level, const std::vector<int>& items, Fitting fitting) {
  game.Boot();
  if (engine::Scenes::IsLoaded(SceneName::SplashScene)) StartFromTitle(game, level);
  if (fitting == Fitting::AsAsked) FitWeapon(level);
  // Starting from the title may already have begun loading a level, and then it must not be
  // entered again.
  if (!IsLoading()) GlobalDataSource::Instance().EnterLevel(level);
  // Each item is added to the player's stock and also chosen for the level. An id listed twice is
  // added twice.
  for (int item : items) corvane::Player::Instance().AddLevelItem(item, 1);
  PlayerProxy::Instance().param.levelItemIDList = items;
  WaitForBattle(game);
}

void WaitForBattle(Session& game) {
  constexpr float kLongestLoad = 15;
  // Waits for the loading screen to appear first. Otherwise a battle that is still current could
  // satisfy the next wait at once.
  game.WaitUntil("the loading screen", IsLoading);
  game.WaitUntil("the battle", [] { return ShootMediator::Current() && !IsLoading(); }, kLongestLoad);
}

bool ShowsResult() {
  using Ludra::UITag;
  // Before there is a UI root, no result counts as shown.
  const auto root = Ludra::UIBaseController::Instance();
  return root && (root->IsOpen(UITag::BattleBalancePanel) || root->IsOpen(UITag::CountDownPanel) ||
                  root->IsOpen(UITag::FailReason));
}

void WaitForResult(Session& game) {
  constexpr float kLongestEnding = 30;
  const auto offersRevive = [] { return BattleView().mResurrectPanel->IsRunning(); };
  // A battle may end with an offer to revive instead of a result. The offer is declined, and the
  // result is awaited with a fresh time limit.
  game.WaitUntil("the battle's end", [&] { return ShowsResult() || offersRevive(); }, kLongestEnding);
  if (offersRevive()) game.Tap("GiveUp");
  game.WaitUntil("the result", ShowsResult, kLongestEnding);
}

// Needs a current battle, as there is no check for a missing mediator; call it after
// `WaitForBattle`.
ShootView& BattleView() { return *ShootMediator::Current()->view; }

PlayerInfo& BattlePlayer() { return *ShootMediator::Current()->CurPlayer; }

}  // namespace playtest
