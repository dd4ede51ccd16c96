/*
 * Spawns the level map on the first showLevels and only refreshes it after that, binds the mute
 * switches, and places the last battle's result over the lobby. GameMediator drives it through
 * registerMediator, showLevels and showWinOrlose. Obtained items wait in UIManager until the map
 * is spawned, then fly to positions taken from the tab bar, so the bar has to be assigned before
 * the first showLevels. The result panel arrives asynchronously, and the lobby's own content stays
 * visible until then.
 */
#include "game/lobby/shell/game_view.h"

#include <algorithm>

#include "engine/asset/resources.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_page.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/scene/scenes.h"
#include "engine/widget/canvas.h"
#include "game/core/global.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/currency/currency_ani_ctrl.h"
#include "game/hud/settlement/lobby_result.h"
#include "game/lobby/map/map_view1.h"
#include "game/lobby/shell/game_bg_view.h"
#include "game/lobby/shell/game_mediator.h"
#include "game/lobby/shell/level_start.h"
#include "game/lobby/shell/ui_book_mark_panel.h"
#include "game/rewards/item_tips/ui_get_tips.h"
#include "game/ui/framework/global_constans.h"
#include "game/ui/system/mute_switches.h"

using corvane::ContrastTest;
using corvane::Player;
using engine::Vec3;
using Qel::Data::PlayerProxy;

namespace {

constexpr std::string_view kChapterMap = "NEW_Prefabs/Challenge_Map1";

}  // namespace

ENGINE_REGISTER(GameView, DoJobPractice, showOrHideFullSettins, GetAllWeapon);

std::string_view GameView::RootTemplate() {
  return ContrastTest::IsNoStab() ? "UnPack/GameRootNew2" : "UnPack/GameRootNew";
}

void GameView::OnCreate() {
  constexpr int kHasRated = -1;
  root = &Object();
  Get<engine::Canvas>()->SetCamera(engine::Camera::Main());
  // A battle with a weapon type that the player has none of in use leaves -1 here.
  if (const int ownWeapon = UIManager::CurrUseWeapon()) {
    if (ownWeapon > 0) Player::Instance().SetWeaponInUse(ownWeapon);
    // Zero means that nothing is pending. It is reset for -1 as well, so that the next lobby does
    // not act on the same battle again.
    UIManager::SetCurrUseWeapon(0);
  }
  if (Global::assessmentLevel() == kHasRated) {
    const engine::Vec2 intoRatingButtonsPlace(0, Ludra::GlobalConstans::noEvaluateBtnOffsetY);
    // The offset is added to the current place, so this may run only once per object.
    GoSettings->SetAnchoredPosition(GoSettings->AnchoredPosition() + intoRatingButtonsPlace);
  }
}

void GameView::registerMediator() {
  BindSwitches(*GoSettings->Get<UISettingPanel>());
  SetVoiceSet(VOICE_TARGET_PRACTICE);
}

void GameView::SetVoiceSet(std::string_view objectName) {
  if (const auto dialog = engine::Scenes::Find(objectName)) BindSwitches(*dialog->Get<QuitVoiceSet>());
}

// Init gives the switches the stored flags before they can be toggled. The handlers are static
// functions, so a dialog that outlasts this view keeps no pointer to it.
void GameView::BindSwitches(MuteSwitches& switches) {
  switches.Init(PlayerProxy::Instance().MuteType());
  switches.SwitchBGM = &GameMediator::SwitchBgm;
  switches.SwitchSound = &GameMediator::SwitchSound;
}

std::vector<std::shared_ptr<engine::SpritePage>> GameView::MapPagesNotDrawnOnOpening() {
  // The older map has no chapters, and its pages show every picture.
  if (!ContrastTest::IsOriginalMap()) return {};
  // Reads the template's original without spawning it, so no map appears in the scene.
  const auto map = engine::Resources::Load<engine::ObjectTemplate>(kChapterMap)->Original()->Get<MapView1>();
  if (!map) return {};
  std::vector<std::shared_ptr<engine::SpritePage>> pages;
  for (const auto& picture : map->PicturesNotDrawnOnOpening(GameMediator::Challenges())) {
    // A picture whose texture is not a sprite page casts to null and is skipped. The loop itself
    // removes no duplicates.
    if (auto page = std::dynamic_pointer_cast<engine::SpritePage>(picture->GetTexture())) pages.push_back(page);
  }
  return pages;
}

void GameView::showLevels(const StageList& records) {
  // Later calls end here, so waiting items are handed out only when the map is spawned.
  if (challengeView) return challengeView->showChallenge(records, worker);
  const auto path = ContrastTest::IsOriginalMap() ? kChapterMap : "UnPack/Challenge_Map";
  challengeView = engine::Spawn(path, Plugin)->Get<LevelMap>();
  // Assigned before showChallenge, so that the map has it when it first lays out the levels.
  challengeView->currencyAniCtrl = currencyAniCtrl;
  challengeView->showChallenge(records, worker);
  CheckGetItems();
}

void GameView::CheckGetItems() {
  auto& items = UIManager::UIGetItems;
  // A zero position means that there is no tab bar or no such tab to fly to. The items then stay
  // queued for a later lobby that has one.
  if (!ContrastTest::AddGameMate() || transWeapon() == Vec3() || transMate() == Vec3() || items.empty()) return;
  const auto tips = engine::Spawn("UnPack/UIGetTips")->Get<UIGetTips>();
  tips->maxCount = static_cast<int>(items.size());
  tips->InitPos(tips->maxCount);
  for (const auto& [id, item] : items) {
    // Each item gets a target only in the argument that belongs to its type; the other places stay
    // zero.
    if (item.type == GetItemType::AddWeaponEquipment) tips->OnInIt(item, {}, transWeapon(), {}, {});
    if (item.type == GetItemType::AddMateEquipment) tips->OnInIt(item, {}, {}, transMate(), {});
    if (item.type == GetItemType::AddLevelItem) tips->OnInIt(item, {}, {}, {}, transLevelItem());
  }
  // Emptied once all are handed over, so that the same items do not fly again.
  items.clear();
}

Vec3 GameView::TabPosition(UIBtnType type) const {
  if (!uiBookMarkPanel || !uiBookMarkPanel->Tab(type)) return {};
  Vec3 position = uiBookMarkPanel->Tab(type)->Position();
  // Only x comes from the tab itself. The height is that of the bar's posY marker, so items for
  // different tabs arrive at one level.
  position.y = uiBookMarkPanel->posY->Position().y;
  return position;
}

bool GameView::CheckMateState0() {
  const Player& player = Player::Instance();
  return std::ranges::any_of(Tables().GameMate, [&](const corvane::GameMateDefine& mate) {
    return player.MateState(mate.ID) != corvane::data::MateState::MateOwn && player.HasAllEquipment(mate);
  });
}

bool GameView::CheckMateState() {
  const auto hasNewFragments = [](int piece) { return Player::Instance().GetTempEquipmentFragments(piece) > 0; };
  return std::ranges::any_of(Tables().GameMate, [&](const corvane::GameMateDefine& mate) {
    return std::ranges::any_of(mate.equipments, hasNewFragments);
  });
}

void GameView::ShowMateTip(bool show) {
  if (!uiBookMarkPanel) return;
  if (const auto tab = uiBookMarkPanel->Tab(UIBtnType::BtnMate)) tab->Child("Icon/Tip")->SetActive(show);
}

void GameView::showWinOrlose(const PlayerProxy& proxy, engine::Action<> tryMore) {
  // A copy, because the panel is shown by a later callback, when the proxy may already describe
  // another match.
  const Qel::Data::PlayerShootParam result = proxy.shootParam;
  if (result.dropKey && result.phase != Qel::Data::ShootPhase::Fail) {
    Player::Instance().SetLevelKey(proxy.param.choosenFieldID, result.targetId);
  }
  bGView->showWinOrLoseBg(result);
  const bool isLevel = proxy.param.gameType == GameType::TargetPractice;
  Qel::Loader::ResLoaderMgr::Instance().LoadAsync(
      isLevel ? "Unpack/BattleResultPanel" : "Unpack/Dungeon/SettlementPanelPractice", this,
      [=, this](const engine::ObjectTemplate& panel) {
        // The load can finish after the lobby has been closed, so nothing of this view may be
        // touched before the check.
        if (!IsAlive()) return;
        // The root's first child is hidden instead of the root itself, because the result panel
        // becomes another child of that root and would vanish with it.
        Object().ChildAt(0)->SetActive(false);
        if (uiBookMarkPanel) uiBookMarkPanel->Object().SetActive(false);
        panel.Instantiate(&Object())->Get<LobbyResult>()->ShowWinOrLose(result, tryMore);
      });
}

// Starts with the right hand whatever the player's setting, unlike the mediator's method of the
// same name.
void GameView::DoJobPractice(int stageId) { LevelStart::Begin(stageId, GameType::ActualCombat, Hand::RightHand); }

void GameView::showOrHideFullSettins() { UIManager::CancelCurrCoroutine(); }

void GameView::GetAllWeapon() {
  Player& player = Player::Instance();
  // A copy, so that marking weapons as owned does not change the collection being checked. Weapons
  // absent from the save are not added.
  const auto known = player.Weapons();
  for (const corvane::WeaponDefine& weapon : Tables().Weapon) {
    if (weapon.isCommon > 0 && known.contains(weapon.id)) player.SetWeaponOwn(weapon.id);
  }
}
