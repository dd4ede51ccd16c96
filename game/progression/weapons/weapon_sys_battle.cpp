/*
 * Runs the switcher panel from opening to removal. Open slides the button aside and holds the
 * battle once the opening clip has had its time; OnFirstFrame fills the list from the weapons the
 * opener gathered. OnClose releases the battle at once, and when the closing clip is over OnClosed
 * brings the button back and destroys the panel.
 */
#include "game/progression/weapons/weapon_sys_battle.h"

#include "engine/animation/clip_player.h"
#include "engine/message/bus.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/rect_transform.h"
#include "game/battle/view/shoot_view.h"
#include "game/core/local_data/player_proxy.h"
#include "game/hud/pause/pause_ctrl.h"
#include "game/modes/dungeon/dungon_manager.h"
#include "game/progression/weapons/weapon_systerm_enter.h"
#include "game/ui/lists/scrollable_area_controller.h"

using engine::Tween;

namespace {

void UpdateDungeonCounter(bool closed) {
  if (Qel::Data::PlayerProxy::Instance().param.cellIndex != 0) engine::Bus::Broadcast("ON_UPDATE_BULLET_COUNT", closed);
}

/// Shortens the panel around a list of fewer guns than it has room for, keeping the list where it is.
void FitPanel(engine::SceneObject& list, int count) {
  constexpr int kRowsShown = 4;
  constexpr float kRowHeight = 144;
  const auto box = list.Parent();
  const auto title = box ? box->Find("Title") : nullptr;
  if (!title || count <= 0 || count >= kRowsShown) return;
  // Two guns leave 2 * 144 = 288 spare: box and list lose 288 in height, and the title moves by
  // 144, as the top edge does when a box shrinks evenly about its middle.
  const float spare = static_cast<float>(kRowsShown - count) * kRowHeight;
  auto& boxRect = engine::RectTransform::Of(*box);
  auto& listRect = engine::RectTransform::Of(list);
  auto& titleRect = engine::RectTransform::Of(*title);
  boxRect.SetHeight(boxRect.Height() - spare);
  listRect.SetHeight(listRect.Height() - spare);
  titleRect.SetAnchoredPosition(titleRect.AnchoredPosition() - engine::Vec2(0, spare / 2));
}

}  // namespace

ENGINE_REGISTER(WeaponSysBattle, OnClose);

void WeaponSysBattle::Open(WeaponSystermEnter& opener) {
  constexpr float kBesideScreen = 150, kSlideSeconds = 0.5f;
  weaponSys = &opener;
  rectBtn = opener.Get<engine::RectTransform>();
  SlideButton(kBesideScreen, kSlideSeconds);
  Tween::Delay(this, ani->Play("WeaponSysAni"), [this] {
    UpdateDungeonCounter(false);
    HoldBattle(true);
  });
}

void WeaponSysBattle::OnFirstFrame() {
  const std::vector<int>& offered = WeaponSystermEnter::owendWeaponList;
  rows->Init();
  // Rows need a value to be present but take their weapon from the shared list by index, so both
  // must have the same length.
  rows->InitializeWithData(std::vector<std::any>(offered.begin(), offered.end()));
  FitPanel(rows->Object(), static_cast<int>(offered.size()));
}

void WeaponSysBattle::OnClose() {
  if (DungonManager::Instance().IsDungon) {
    engine::Bus::Broadcast("ON_CHANGE_WEAPON_ICON", WeaponSystermEnter::weapon_Type);
  }
  HoldBattle(false);
  // A second tap during the closing clip starts nothing, so OnClosed is not scheduled twice.
  if (!ani->IsPlaying()) Tween::Delay(this, ani->Play("WeaponSysAniClose"), [this] { OnClosed(); });
}

void WeaponSysBattle::OnClosed() {
  constexpr float kSlideSeconds = 0.3f;
  UpdateDungeonCounter(true);
  // The tween moves the button's object, not the panel that is destroyed next.
  SlideButton(0, kSlideSeconds);
  Object().Destroy();
}

void WeaponSysBattle::HoldBattle(bool held) {
  if (weaponSys) weaponSys->view->pauseCtrl->PauseOrStart(held);
}

void WeaponSysBattle::SlideButton(float x, float seconds) {
  if (rectBtn) Tween::MoveAnchored(&rectBtn->Object(), {x, rectBtn->AnchoredPosition().y}, seconds);
}
