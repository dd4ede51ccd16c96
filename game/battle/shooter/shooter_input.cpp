// How a touch draws the weapon, aims it, and lets go or cancels.

#include <array>

#include "engine/message/bus.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_page.h"
#include "game/battle/aiming/aim_controller.h"
#include "game/battle/grenades/grenade_attack_range_ctrl.h"
#include "game/battle/records/player_info.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/view/field_manager.h"
#include "game/battle/view/shoot_view.h"
#include "game/battle/weapons/arm_controller.h"
#include "game/battle/weapons/fps_shooter_weapon.h"
#include "game/core/game.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/orrin_utils.h"
#include "game/data/features/contrast_test.h"
#include "game/data/state/battle_data_source.h"
#include "game/devtools/layout/camera_move_controller.h"
#include "game/hud/feedback/ui_progress_tip.h"
#include "game/targets/model/target_manager.h"

using Constants::TemporaryWeaponType;
using engine::Vec3;
using Qel::Sound::SoundManager;
using Qel::Util::DragProcessor;

namespace {

/// The scope's tube and its reticle, drawn only while a rifle is raised. The reticle, drawn at its own size, has a page
/// of its own without smaller levels.
constexpr std::array<std::string_view, 2> kScopeTopics{"scope", "reticle"};

}  // namespace

void Shooter::OnInput(Vec3 pos) {
  constexpr float kZoomSeconds = 2;
  // A touch during the opening show skips it. The check below comes after, so the same touch can
  // go on to draw if everything is ready.
  if (!Shoot_ResCls::check(loadStatus, Shoot_Res_Status::AttendAnim) && mFm) mFm->JumpAttend();
  if (!VisionOk()) return;
  // A watched player's touches are replayed without asking what lies under the finger, as this
  // screen's buttons have no part in them.
  if (mCurPlayer->mode == GameMode::Watch) return PlayDrawBowAnim(pos);
  if (!touchOverUI()) {
    SetDepotState(WeaponsDepotState::Disable);
    PlayDrawBowAnim(pos);
  }
  // Each touch must earn the look at a target anew, and the zoom starts over from the limits of
  // the present weapon.
  s_lookTimer = 0;
  s_cameraFieldData.emplace(armCtrl->scopeFOVMin, armCtrl->scopeFOVMax, kZoomSeconds);
}

void Shooter::OnInputIng(Vec3 pos) {
  if (!VisionOk()) return;
  if (mCurPlayer->mode == GameMode::Watch) return Aiming(pos);
  if (!touchOverUI()) {
    if (HasShotgun() && status == Shoot_Status::Aiming && !isStopShoot && View()) View()->CancelBtnContrl(true);
    Aiming(pos);
    if (MayFireMachineGun()) FireWhileDragging();
  }
  // Runs even with the finger over a button, so the search and the zoom keep going.
  AimObject();
}

MoveEndStatus Shooter::OnInputEnd(Vec3 pos) {
  // Comes before the check below, so the sight is lowered even when the controller is not ready to
  // handle the release.
  LowerSight();
  if (!VisionOk()) return MoveEndStatus::None;
  if (mCurPlayer->mode == GameMode::Watch) return CancelDrawBowAnim();

  SetDepotState(WeaponsDepotState::Enable);
  MoveEndStatus result = MoveEndStatus::None;
  // Letting go on this element cancels the shot. Letting go over other interface parts gives None
  // and leaves the weapon's status alone.
  if (OrrinUtils::IsTouchTaggedUI("Finish")) {
    if (corvane::ContrastTest::IsUseLevelItem() && mCurPlayer->tempWeaponType == TemporaryWeaponType::Grenade) {
      engine::Bus::Broadcast("GRENADE_SHOW_EFFECT");
    }
    UICancelAiming();
    result = MoveEndStatus::Canceling;
  } else if (!touchOverUI()) {
    result = CancelDrawBowAnim();
  }
  if (HasShotgun() && View()) View()->CancelBtnContrl(false);
  return result;
}

void Shooter::LowerSight() {
  SetLookTargetObject(nullptr);
  if (ArmController::hasScope) BattleDataSource::Instance().SetScope(false);
  // The scope's pages are held only while it may show.
  for (const std::string_view topic : kScopeTopics) engine::SpritePage::LetGo(topic);
}

// Ends a touch that was cut short, without firing. A half finished draw is abandoned and an aimed
// weapon lowered, while OnInputEnd would let it shoot.
void Shooter::DropTouch() {
  if (!DragProcessor::is_dragging || !VisionOk()) return;
  LowerSight();
  SetDepotState(WeaponsDepotState::Enable);
  if (status == Shoot_Status::Drawing) {
    AbandonDraw();
  } else if (HasMachineGun()) {
    // Its release lowers it and fires nothing.
    CancelDrawBowAnim();
  } else {
    UICancelAiming();
  }
  if (HasShotgun() && View()) View()->CancelBtnContrl(false);
  // Last: a shotgun's return to the ready pose starts a new drag with the finger that is still down.
  DragProcessor::UndoTouch();
}

bool Shooter::IsHeld() const { return View() && View()->IsPaused(); }

bool Shooter::touchOverUI() const {
  // A disabled or paused weapon answers as if the finger were on a button, which keeps the callers
  // from drawing or firing.
  if (status == Shoot_Status::Disable || IsHeld()) return true;
  // Once an ordinary weapon is aimed, the finger may slide across buttons and its release still
  // fires. Shotguns and machine guns go on checking.
  if (status == Shoot_Status::Aiming && !HasShotgun() && !HasMachineGun()) return false;
  return OrrinUtils::IsPointerOverUIObject("miss");
}

bool Shooter::IsWeaponAtHand() const {
  using enum corvane::AnimatorState;
  // A weapon without its own animator has no clip to wait for.
  if (!armCtrl->shooterWeapon) return true;
  const auto state = armCtrl->shooterWeapon->animatorState;
  return state == Idle || state == Ready || state == Show || state == Aim;
}

bool Shooter::CanDraw() const {
  return VisionOk() && status != Shoot_Status::Disable && !IsHeld() && DragProcessor::IsActivated && !isStopShoot &&
         armCtrl && IsWeaponAtHand() && !(HasShotgun() && bulletFlying);
}

// May leave early at several points. Past the status change the weapon counts as Drawing, and a
// release then goes to AbandonDraw instead of firing.
void Shooter::PlayDrawBowAnim(Vec3 pos) {
  if (!IsWeaponAtHand()) return;
  if (HasMachineGun()) return PlayDrawBowAnim_Machinegun(pos);
  if (mCurPlayer->tempWeaponType == TemporaryWeaponType::Grenade) ShowGrenadeRange();
  if (HasShotgun() && bulletFlying) return;

  OnTouchStart(pos);
  aimCtrl->BeginTouch();
  SetStatus(Shoot_Status::Drawing);
  PlayBowAnimation(Bow_Anim::pull);
  aimCtrl->OnPull();
  if (!DragProcessor::IsActivated) return;
  // The targets' colliders must be on before the sight ray and the shot look for them.
  TargetMgr()->roundCollision(Round(), true);
  ScheduleAim();
  armCtrl->OnShootingPrepared();
  CanRotation = true;
}

void Shooter::ShowGrenadeRange() {
  if (!View() || !View()->grenadeEffectCtrl) return;
  const float depthFactor = CameraMoveController::GetAspectFromFov(static_cast<int>(eyeCamera->fieldOfView));
  View()->grenadeEffectCtrl->ShowEffect(true, depthFactor * TargetMgr()->Max_Target_Z);
}

void Shooter::ScheduleAim() {
  constexpr float kShotgunZoomDelay = 0.05f;
  constexpr float kShotgunAimDelay = 0.1f;
  // The scope comes up as the camera zooms in: its pages go in parts meanwhile, a few strips a frame.
  if (ArmController::hasScope) {
    for (const std::string_view topic : kScopeTopics) engine::SpritePage::SendInParts(topic);
  }
  // A zoom still pending from an earlier draw would otherwise run as well.
  zoomInCameraCor.Stop();
  zoomInCameraCor = corvane::Game::DelayedCall(
      this, [this] { ZoomInCamera(); }, HasShotgun() ? kShotgunZoomDelay : armCtrl->ZoomInCallDelay);
  // The shotgun zooms at 0.05 seconds and counts as aimed at 0.1. ZoomInCamera leaves its status
  // alone, so this routine has to set it.
  if (HasShotgun()) delaySetAimingCor = Start(DelaySetAiming(kShotgunAimDelay));
}

engine::Routine Shooter::DelaySetAiming(float delay) {
  co_await engine::Seconds(delay);
  SetStatusAim();
  SetAimStatus(Aiming_Status::Aim_End);
}

void Shooter::BowPulled() {
  // CameraZoomIn calls this after a wait, in which the player may have let go; there is then
  // nothing to announce.
  if (status != Shoot_Status::Aiming) return;
  shouldPlayBreathSound = true;
  aimCtrl->OnAim();
  SoundManager::Instance().Play("SE_BINGOLINE");
}

void Shooter::Aiming(Vec3 pos) {
  constexpr float kBreathMove = 8;
  if (HasMachineGun()) return;
  // The last position is stored at each call, sound or not, so the distance is that of one move
  // and not of the whole drag. Small steps of 8 or less do not add up.
  const float moved = glm::distance(pos, std::exchange(LastDragging, pos));
  if (!shouldPlayBreathSound || moved <= kBreathMove) return;
  SoundManager::Instance().Play("SE_READYBREATH");
  // One breath for each full draw; BowPulled allows the next.
  shouldPlayBreathSound = false;
}

void Shooter::AutoAim() { armCtrl->OnShootingPrepared(); }

// The release proper. While drawing it drops the draw, while aiming it fires, and in other states
// it does nothing. A machine gun only plays its end here, as it fires during the drag in
// OnInputIng.
MoveEndStatus Shooter::CancelDrawBowAnim() {
  if (status == Shoot_Status::Drawing) {
    AbandonDraw();
    return MoveEndStatus::Canceling;
  }
  if (status != Shoot_Status::Aiming) return MoveEndStatus::None;

  // A shotgun stays in Aiming through its shot.
  if (!HasShotgun()) SetStatus(Shoot_Status::Loosing);
  StopAimSounds();
  aimCtrl->EndTouch();
  if (HasShotgun()) SetDepotState(WeaponsDepotState::Enable);
  if (HasMachineGun()) {
    PlayBowAnimation(Bow_Anim::end);
  } else if (!isStopShoot) {
    StartShot();
    // CanDraw refuses a new draw until this is switched on again.
    DragProcessor::IsActivated = false;
  }
  return MoveEndStatus::Loosing;
}

// Ends the aiming touch and reports Loosing, but starts no shot and leaves the status as it is.
MoveEndStatus Shooter::CancelDrawBowAnim1() {
  if (status != Shoot_Status::Aiming) return MoveEndStatus::None;
  aimCtrl->EndTouch();
  return MoveEndStatus::Loosing;
}

void Shooter::AbandonDraw() {
  if (HasRifle() && View() && View()->uiProgressTip) View()->uiProgressTip->OnCancelPrepare();
  SetStatusIdle();
  // Otherwise the next touch, even on a button, would go on turning the view.
  aimCtrl->EndTouch();
  PlayerOnReady(false, false, false);
  // Both timers must go, or the zoom or the shotgun's aimed status would arrive after the draw was
  // dropped.
  zoomInCameraCor.Stop();
  delaySetAimingCor.Stop();
  armCtrl->OnIdle();
  PlayBowAnimation(Bow_Anim::idle);
}

void Shooter::UICancelAiming() {
  // A draw that has not reached Aiming is not handled here; AbandonDraw takes care of it.
  if (status != Shoot_Status::Aiming) return;
  PlayerOnReady(true, false, false);
  aimCtrl->EndTouch();
  if (!HasShotgun()) armCtrl->OnRelax();
}

void Shooter::StartShot() {
  switch (mCurPlayer->tempWeaponType) {
    case TemporaryWeaponType::Grenade: GrenadeFire(); break;
    case TemporaryWeaponType::Pistol:
      // Raises 0 to 1 so that a pistol shot has at least one bullet; larger counts stay.
      armCtrl->bulletsInOneShoot = std::max(armCtrl->bulletsInOneShoot, 1);
      // A pistol shot leaves from the weapon's own fireStartPos, while the ordinary shot below
      // starts at the crosshair's centre. Both positions are read now, at the release.
      Start(PistolFire(armCtrl->fireStartPos->Position(), WeaponType()));
      break;
    case TemporaryWeaponType::None:
      Start(Fire(m_transScopePos->Position(), WeaponType(), [this](Shot data) { PostFire(data); }));
      break;
  }
}

void Shooter::GrenadeFire() {
  // Set before the throw, so a speed left over from an earlier shot, such as the very high one of
  // a miss, does not carry over.
  mCurPlayer->ArrowSpeedFactor = armCtrl->bulletSpeed;
  armCtrl->GrenadeShootGo();
}
