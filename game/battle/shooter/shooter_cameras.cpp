// What the weapon controller does with its cameras: the scope, its zoom onto a target, and the reset after a shot.

#include "engine/base/format.h"
#include "engine/message/bus.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/routine/time.h"
#include "game/battle/camera/local_move_camera.h"
#include "game/battle/projectile/arrow_object.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/weapons/arm_controller.h"
#include "game/core/global.h"
#include "game/data/features/contrast_test.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/data/tables/game_predata.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/ui/framework/ui_base_controller.h"

using engine::Time;

namespace {

/// A clip of the weapon sends it when the scope has reached the eye.
constexpr std::string_view kScopeRaised = "SetCameraFov";

}  // namespace

// A level missing from the table and a level whose fov is 0 both get 50, so 0 in the table means
// the level has no angle of its own.
void Shooter::SetPos(const std::string& fieldName, const corvane::FieldDataDefine& field) {
  constexpr float kUsualFov = 50;
  camTrack->Object().SetLocalPosition({});
  const auto* level = Tables().GetLevelByID(field.ID);
  eyeCamera->fieldOfView = level && level->fov != 0 ? level->fov : kUsualFov;
}

// Starts at the crosshair's centre rather than at the eye, so nothing between the two can be hit.
// The direction keeps the length of that gap and is not normalised.
engine::Ray Shooter::SightLine() const {
  const engine::Vec3 centre = m_transScopePos->Position();
  return {centre, centre - eyeCamera->Object().Position()};
}

// Runs after the delay set in ScheduleAim. A shotgun is left out of the status change because
// DelaySetAiming makes it on its own timer.
void Shooter::ZoomInCamera() {
  if (!corvane::ContrastTest::fastShooting && !HasShotgun()) SetStatusAim();
  if (ArmController::hasScope) {
    // Holds back the zoom in AimObject until SetCamera reports the scope as raised.
    s_scopeOpen = false;
    if (aimStatus == Aiming_Status::Aim_Start) SetAimStatus(Aiming_Status::Aim_ZoomIn);
    cameraZoomInCor = Start(CameraZoomIn(gunCamera));
    // The weapon stays hidden behind the scope until BowShootAnim or OnReset turns this camera on
    // again.
    gunCamera->SetEnabled(false);
    BattleDataSource::Instance().SetScope(true);
  }
  PlayBowAnimation(Bow_Anim::shake);
}

engine::Routine Shooter::CameraZoomIn(engine::Ref<engine::Camera> camera) {
  co_await engine::Seconds(GamePredata::Instance().ShootingFocusDelay);
  // The camera may have been destroyed during the wait.
  if (!camera) co_return;
  s_mCamera = camera;
  // Removing first keeps a second zoom, begun before the clip sent its message, from leaving two
  // listeners behind.
  engine::Bus::Remove(kScopeRaised, this);
  engine::Bus::ListenPermanently(kScopeRaised, this, [this] { SetCamera(); });
  armCtrl->ModifyEyeCameraCullMask();
  BowPulled();
  SetAimStatus(Aiming_Status::Aim_End);
}

void Shooter::SetCamera() {
  const GamePredata& constants = GamePredata::Instance();
  s_mCamera->fieldOfView = constants.EyeCamReadyFOV;
  engine::SceneObject& eye = eyeCamera->Object();
  // Only the depth changes; x and y stay as they were.
  eye.SetLocalPosition({engine::Vec2(eye.LocalPosition()), constants.EyeCamReadyPosZ});
  s_scopeOpen = true;
  // One raise is answered once. The next CameraZoomIn listens again.
  engine::Bus::Remove(kScopeRaised, this);
}

// Called while the finger drags. The search for a target runs about once a second, while the zoom
// moves on at each call by the last answer.
void Shooter::AimObject() {
  constexpr float s_aimObjectCheckTime = 1;
  if (aimStatus == Aiming_Status::None) return;
  s_aimObjectTimer -= Time::Delta();
  if (s_aimObjectTimer <= 0) {
    const engine::Ref<TargetObject> target = LookForTarget();
    s_isJvJiao = static_cast<bool>(target);
    s_lookStartTime = Time::Now();
    s_aimObjectTimer = s_aimObjectCheckTime;
    SetLookTargetObject(target);
  }
  if (s_cameraFieldData && s_scopeOpen) {
    // Time is passed negated while no target is held, so the same zoom object is driven both ways.
    eyeCamera->fieldOfView = s_cameraFieldData->Step(s_isJvJiao ? Time::Delta() : -Time::Delta());
  }
}

engine::Ref<TargetObject> Shooter::LookForTarget() {
  constexpr float kRange = 10000;
  constexpr float s_needLookTime = 1;
  // Walls are in the mask so that they stop the ray before a target standing behind them.
  const auto hit = engine::Physics::Raycast(SightLine(), kRange, engine::LayerMask::Of({"JvJiao", "Wall"}));
  if (!hit) {
    s_lookTimer = 0;
    return nullptr;
  }
  const engine::Ref<TargetObject> target = TargetMgr()->foundTarget(Round(), hit->collider);
  // Tested before this look's time is added below, so the time gained now counts from the next
  // look on.
  const bool counts = target && !target->s_isDead && s_lookTimer >= s_needLookTime;
  if (s_lookStartTime > 0) s_lookTimer += Time::Now() - s_lookStartTime;
  return counts ? target : nullptr;
}

void Shooter::SetLookTargetObject(engine::Ref<TargetObject> target) {
  // Only a repeated target is skipped. A null always passes, so the name is emptied and the
  // interface told even if nothing was held.
  if (target && target == s_lookAtTargetObject) return;
  auto& battle = BattleDataSource::Instance();
  s_lookAtTargetObject = battle.LookAtTargetObject = target;
  battle.lookObjectName = target ? Global::GetLanguage(target->m_targetData->Describe) : "";
  if (target) battle.lookObjectScore = engine::Format(ScoreText, target->m_targetData->Value);
  Ludra::SendUIMessage(Ludra::UIMessageContent::UpdateObjectName);
}

void Shooter::SwitchToFollowCamera() {
  eyeCamera->SetEnabled(false);
  gunCamera->SetEnabled(false);
  armCtrl->SetScopeVisible(false);
  const auto follower = camTrack->Get<engine::Camera>();
  follower->SetEnabled(true);
  follower->fieldOfView = original_Fov;
}

void Shooter::ResetAvatarPose() {
  camTrack->OnReset();
  OnReset();
}

void Shooter::OnReset() {
  // Stopped first, or a zoom still waiting would set the aim status after the reset.
  cameraZoomInCor.Stop();
  s_scopeOpen = false;
  armCtrl->SetScopeVisible(false);
  gunCamera->SetEnabled(true);
  // Undoes the angle that SetCamera gave this camera for the scope.
  gunCamera->fieldOfView = original_gun_fov;
  gunCamera->Object().SetLocalPosition({});
  eyeCamera->SetEnabled(true);
  eyeCamera->fieldOfView = original_Fov;
  eyeCamera->Object().SetLocalEuler({});
  eyeCamera->Object().SetLocalPosition({});
  armCtrl->ModifyEyeCameraCullMask();
  // Brings the projectile back under the weapon, at the pose it has before a shot.
  if (Go_Arrow) MountArrow(*Go_Arrow);
}
