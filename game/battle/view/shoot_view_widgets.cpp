/*
 * Sets up the battle screen's widgets for a level and keeps them in step with the shooter's state,
 * the weapon held and the rewards received. Shooter states arrive through separate rifle and
 * shotgun handlers, which lock the weapon button, dim the wind removal button and show or hide the
 * cancel button. The weapon button has two independent switches: whether it can be pressed, and
 * whether it is visible. Visibility is remembered in s_oldBtn_weaponActive, so
 * CheckSwitchWeaponIcon has to run before a cancelled aim can restore it.
 */
#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/base/format.h"
#include "engine/message/bus.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/graphic.h"
#include "engine/widget/rect_transform.h"
#include "engine/widget/text.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/grenades/grenade_attack_range_ctrl.h"
#include "game/battle/items/level_item_manager.h"
#include "game/battle/records/player_info.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/view/shoot_view.h"
#include "game/battle/weapons/arm_controller.h"
#include "game/battle/wind/ui_wind_indicator.h"
#include "game/core/global.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/ammo/magazine_clip_controller.h"
#include "game/hud/awards/level_key_info.h"
#include "game/hud/clocks/count_down_start.h"
#include "game/hud/clocks/game_count_down.h"
#include "game/hud/feedback/ui_progress_tip.h"
#include "game/hud/feedback/ui_shoot_result.h"
#include "game/hud/pause/pause_ctrl.h"
#include "game/hud/pause/pause_manager.h"
#include "game/hud/revive/resurrection_panel.h"
#include "game/hud/score/score_info.h"
#include "game/hud/tips/touch_tips_manager.h"
#include "game/hud/tips/ui_guide_panel.h"
#include "game/hud/waves/target_state_contrl_ui.h"
#include "game/progression/mates/mate_skill_contrl.h"
#include "game/rewards/draw/reward_info_contrl.h"
#include "game/rewards/draw/reward_random_info.h"
#include "game/targets/model/target_manager.h"
#include "game/ui/framework/ui_base_controller.h"

namespace {

// Levels from 4 up to and including Global::MaxLevel have a crown.
constexpr int kFirstCrownLevel = 4;

int OwnedCommonWeapons(GlobalTypes::WeaponType type) {
  return static_cast<int>(std::ranges::count_if(Tables().Weapon, [type](const corvane::WeaponDefine& row) {
    return row.isCommon > 0 && GlobalTypes::WeaponType{row.weaponType} == type &&
           corvane::Player::Instance().IsWeaponOwn(row.id);
  }));
}

}  // namespace

ENGINE_REGISTER(ShootView);

void ShootView::loadUI(const corvane::ChallengeDataDefine& challengeCfg) {
  constexpr int kStageText = 50001;
  const int levelID = challengeCfg.ID;
  clipController->OnInit(challengeCfg, weaponType, mMediator->CurPlayer);
  hasCrown = levelID >= kFirstCrownLevel && levelID <= Global::MaxLevel;
  if (!IsTimed()) {
    // Works on a copy, so the table row stays as it is. Resizing makes the three reads below
    // valid: {10, 20} becomes {10, 20, 0}, and further entries are dropped.
    std::vector<int> stars = challengeCfg.Condition;
    stars.resize(3);
    scoreView = TargetScoreStar->ChildAt(0)->Get<ScoreInfo>();
    // The third threshold is passed twice: {10, 20, 30} gives Init(0, 30, 10, 20, 30, ...).
    scoreView->Init(0, stars[2], stars[0], stars[1], stars[2], levelID, hasCrown);
  }
  if (textStage) textStage->text = engine::Format(Global::GetLanguage(kStageText, "LEVEL {0}"), levelID);
  Global::SetCurrLevel(levelID);
}

engine::Ref<engine::Button> ShootView::weaponDepot() const { return btn_weapon->Get<engine::Button>(); }

void ShootView::AllowWeaponSwitch(bool allowed) { weaponDepot()->interactable = allowed; }

// Changes the look alone: 0.6 when dimmed, 1 otherwise. The button's own state is left as it is.
void ShootView::DimRemoveWind(bool dimmed) {
  constexpr float kDimAlpha = 0.6f;
  if (!mateSkillContrl) return;
  mateSkillContrl->btn_removeWind->Object().GetOrAdd<engine::GroupAlpha>()->alpha = dimmed ? kDimAlpha : 1;
}

// Idle unlocks the weapon button and restores the wind button; other states lock and dim them.
// Disable is passed over, so both keep what the state before it gave them. Battles with waves are
// left out.
void ShootView::ShopDisableRiflt(Shoot_Status state) {
  if (HasWaves() || !IsRifle(currType) || state == Shoot_Status::Disable) return;
  AllowWeaponSwitch(state == Shoot_Status::Idle);
  DimRemoveWind(state != Shoot_Status::Idle);
}

void ShootView::OnShotGunIdle() {
  if (!IsShotgun(currType)) return;
  AllowWeaponSwitch(true);
  DimRemoveWind(false);
}

// Locks without dimming; OnShotGunIdle undoes the lock.
void ShootView::OnShotGunAim() {
  if (IsShotgun(currType)) AllowWeaponSwitch(false);
}

// Covers every weapon except shotguns, not just rifles. Aiming brings the cancel button up, other
// states take it away, and Disable leaves it alone.
void ShootView::CancelBtnContrlRifle(Shoot_Status state) {
  if (!IsShotgun(weaponType) && state != Shoot_Status::Disable) CancelBtnContrl(state == Shoot_Status::Aiming);
}

void ShootView::CancelBtnContrl(bool press) {
  AimCancel(press);
  // The tip is hidden here with the button, but pressing does not show it.
  if (!press && cancelTips) cancelTips->SetActive(false);
}

void ShootView::AimCancel(bool enable) {
  // The message carries the opposite of enable: true means that aiming has ended and the icons may
  // show.
  engine::Bus::Broadcast("AIM_CANCEL_HIDE_BUFF_ICON", !enable);
  Ludra::SendUIMessage(enable ? Ludra::UIMessageContent::OpenCancelBtn : Ludra::UIMessageContent::CloseCancelBtn);
  // Ending the aim restores the remembered visibility instead of simply showing the button, so a
  // button with nothing to switch to stays hidden.
  btn_weapon->SetActive(!enable && s_oldBtn_weaponActive);
}

void ShootView::OnShooterAimStatusChanged(Aiming_Status status) {
  if (status == Aiming_Status::Aim_Start) shooter->OnShotgunAim();
}

void ShootView::CheckSwitchWeaponIcon() {
  // The weapon lent as this level's reward item, or null when that id is not in the weapon table.
  const corvane::WeaponDefine* lent = Tables().GetWeaponByid(RewardRandomInfo::GetRewardItemID(proChallengData->ID));
  // The button is worth showing when there is another weapon of the held type to change to.
  // Someone with one common rifle sees it only if the lent weapon is a rifle too; with two common
  // rifles it shows in any case.
  s_oldBtn_weaponActive =
      (lent && GlobalTypes::WeaponType{lent->weaponType} == currType) || OwnedCommonWeapons(currType) > 1;
  btn_weapon->SetActive(s_oldBtn_weaponActive);
}

// Leaves s_oldBtn_weaponActive as it was, so a later AimCancel(false) goes by that flag again.
void ShootView::SetWeaponSysEnable() { btn_weapon->SetActive(false); }

void ShootView::OnHandleWind(bool isDisable) {
  // The indicator is touched only when wind is being disabled or was disabled before. Two calls
  // with false in a row therefore do not bring back an indicator that HideWindWidgets has hidden.
  if (isDisable || IsDisableWind) windUI->Object().SetActive(!isDisable);
  IsDisableWind = isDisable;
}

void ShootView::HideWindWidgets() {
  windUI->Object().SetActive(false);
  if (mateSkillContrl) mateSkillContrl->btn_removeWind->Object().SetActive(false);
}

void ShootView::showCurrent(PlayerInfo& curPlayer, bool isBelleDie) {
  // A timed battle has no scoreView, since loadUI makes it under the same condition.
  if (!IsTimed()) scoreView->showCurrentScore(curPlayer, isBelleDie);
}

void ShootView::ShowCurrBullets(const PlayerInfo& curPlayer) {
  clipController->ShowCurrBullets(curPlayer.CurArrow(), curPlayer.bulletsInClip);
}

// Returns 0 for no special item, 1 for double gold and 2 for a temporary weapon. The last match in
// the list decides: a temporary weapon followed by double gold gives 1, the reverse order gives 2.
int ShootView::GetUseItemState() const {
  int state = 0;
  for (int id : CurPlayer().levelItemIDList) {
    const Constants::LevelItemType type = LevelItemManager::Instance().GetLevelItemsByID(id).Type();
    if (IsTemporaryWeapon(type)) state = 2;
    if (type == Constants::LevelItemType::DoubleGold) state = 1;
  }
  return state;
}

void ShootView::OnDropKey(int targetId, engine::Vec3 hitPoint) {
  CurPlayer().keyTargetId = targetId;
  CurPlayer().dropKey = true;
  levelKeyInfo->OnFallKey(hitPoint);
}

// The mediator is told what the clip controller returns, not the count that came in.
void ShootView::OnRewardBulltes(int count) { mMediator->OnReceiveAward(clipController->OnRewardBulltes(count)); }

void ShootView::OnRewardTime(int time) {
  mMediator->OnReceiveTime(time);
  BattleDataSource::Instance().AddBattleTime(static_cast<float>(time));
}

void ShootView::CreatGuidePanel(bool isInitWords, engine::Action<> callback) {
  const int levelID = CurPlayer().choosenFieldID;
  // When this declines, the callback is dropped without being called, so a caller must not wait
  // for it.
  if (!UIManager::ExecuteGuideAni(levelID)) return;
  if (guidePanel) guidePanel->Object().Destroy();
  guidePanel = engine::Spawn("UnPack/Guide", &Object())->Get<UIGuidePanel>();
  // Guide 2 serves the opening words on any level; otherwise level 1 gets guide 1 and later levels
  // get guide 3.
  guidePanel->OnInit(isInitWords ? 2 : levelID == 1 ? 1 : 3, this, std::move(callback));
}

void ShootView::CreatGrenadeAttackRange() {
  const auto range = Qel::Loader::ResLoaderMgr::Instance().Load("Prefabs/UI/GrenadeAttackRange");
  if (!range) return;
  const engine::Ref<engine::SceneObject> marker = range->Instantiate(shooter->Object().Parent());
  const engine::Vec3 eye = shooter->Object().Position();
  // Directly below the shooter at ground height: a shooter at (3, 12, -5) over ground at 0 puts
  // the marker at (3, 0, -5). If the template fails to load, grenadeEffectCtrl keeps its earlier
  // value.
  marker->SetPosition({eye.x, targetMgr->GetGroundHeight(), eye.z});
  marker->SetLocalRotation({});
  grenadeEffectCtrl = marker->Get<GrenadeAttackRangeCtrl>();
}

void ShootView::DoFlyHeartAni(engine::Ref<engine::SceneObject> go, engine::Ref<engine::SceneObject> endTrans,
                              float time, engine::Action<> callback) {
  // The end position is read once, at the start, so the flight does not follow endTrans if that
  // moves.
  engine::Tween::Move(go, endTrans->Position(), time).Then(nullptr, std::move(callback));
}

float ShootView::ScreenFragmentation() {
  m_ScreenFragmentation->Object().SetActive(true);
  // Rewound first, so that a repeated call shows the effect from its beginning.
  m_ScreenFragmentation->Rewind();
  return m_ScreenFragmentation->Play();
}
