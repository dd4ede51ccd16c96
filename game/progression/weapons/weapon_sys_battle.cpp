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
  rows->InitializeWithData(std::vector<std::any>(offered.begin(), offered.end()));
}

void WeaponSysBattle::OnClose() {
  if (DungonManager::Instance().IsDungon) {
    engine::Bus::Broadcast("ON_CHANGE_WEAPON_ICON", WeaponSystermEnter::weapon_Type);
  }
  HoldBattle(false);
  if (!ani->IsPlaying()) Tween::Delay(this, ani->Play("WeaponSysAniClose"), [this] { OnClosed(); });
}

void WeaponSysBattle::OnClosed() {
  constexpr float kSlideSeconds = 0.3f;
  UpdateDungeonCounter(true);
  SlideButton(0, kSlideSeconds);
  Object().Destroy();
}

void WeaponSysBattle::HoldBattle(bool held) {
  if (weaponSys) weaponSys->view->pauseCtrl->PauseOrStart(held);
}

void WeaponSysBattle::SlideButton(float x, float seconds) {
  if (rectBtn) Tween::MoveAnchored(&rectBtn->Object(), {x, rectBtn->AnchoredPosition().y}, seconds);
}
