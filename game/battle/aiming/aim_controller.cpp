/*
 * Turns touches into arm and body rotation, and also handles recoil, returning to the first
 * heading and finding the target nearest to the aim. `Init` sets the limits, and `BeginTouch`
 * takes up the arms' present angles; until `EndTouch`, each late frame picks one of three input
 * models by weapon and test group. Each model adds its turn to `lastRotation` and ends in
 * `ApplyRotation`, which trims that to the arms' range and gives the rest to the body. Pitch is
 * negative upwards, so vertical drags enter with their sign reversed.
 */
#include "game/battle/aiming/aim_controller.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/message/bus.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "game/battle/records/magic_num.h"
#include "game/battle/records/player_info.h"
#include "game/battle/shooter/shooter.h"
#include "game/core/input/input_helper.h"
#include "game/core/utils/geometry.h"
#include "game/data/features/contrast_test.h"
#include "game/data/tables/game_predata.h"
#include "game/data/tables/weapon_rows.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/ui/framework/ludra_utils.h"
#include "game/ui/framework/ui_base_controller.h"

using engine::Time;
using engine::Vec2;
using engine::Vec3;

ENGINE_REGISTER(AimController);

namespace {

// Brings angles of 0 to 360 to between -180 and 180, so that they can be compared with signed
// limits: 350 becomes -10.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }
Vec3 Signed(Vec3 angles) { return {Signed(angles.x), Signed(angles.y), angles.z}; }

// How far the value lies beyond its limits, with sign: for -10 to 10, 13 gives 3, -12 gives -2 and
// 4 gives 0.
float Excess(float value, float least, float most) { return value - engine::Clamp(value, least, most); }

const engine::Touch* FirstTouch() {
  const auto touches = engine::Input::Touches();
  return touches.empty() ? nullptr : &touches.front();
}

Vec3 CentreOf(const TargetObject& target) { return target.transCenter ? target.transCenter->Position() : Vec3(); }

}  // namespace

void AimController::Init(float min_x_rot, float max_x_rot, float min_y_rot, float max_y_rot,
                         std::shared_ptr<PlayerInfo> player, const std::vector<float>& humanVertical,
                         const std::vector<float>& humanHorizontal) {
  constexpr int kStarterRifle = 1;
  curPlayer = std::move(player);
  if (curPlayer->gameType == GameType::TargetPractice) {
    // In target practice both lists need at least two entries, since `at` throws otherwise. Other
    // modes don't read them.
    m_ClampAngleX = {humanHorizontal.at(0), humanHorizontal.at(1)};
    m_ClampAngleY = {humanVertical.at(0), humanVertical.at(1)};
  } else {
    m_ClampAngleX = {-20, 20};
    m_ClampAngleY = {-40, 40};
  }
  const auto weaponType = curPlayer->weaponType();
  if (weaponType != GlobalTypes::WeaponType::Machinegun) engine::Bus::Broadcast("BATTLE_ENTER", engine::Ref(this));
  const bool isQuick = curPlayer->Weapon()->id == kStarterRifle || IsShotgun(weaponType);
  // This is static, so the last `Init` sets it for all controllers.
  JoystickSensitivity = isQuick ? JoystickSensitivity_no_sniper : JoystickSensitivity_sniper_max;
  m_min_x_rot_value = min_x_rot;
  m_max_x_rot_value = max_x_rot;
  m_min_y_rot_value = min_y_rot;
  m_max_y_rot_value = max_y_rot;
}

// `DragGain` reads the field of view through this shooter, so it can't be used before the first
// frame.
void AimController::OnFirstFrame() { s_shooter = m_parentTrans->Get<Shooter>(); }

void AimController::BeginTouch() {
  m_state = State::BEGIN_TOUCH;
  // Starting from the arms' real angles keeps the aim from jumping when a finger lands. The
  // landing point becomes the joystick's centre.
  lastRotation = m_aimTrans ? m_aimTrans->LocalEuler() : Vec3();
  joystickCenterPos = Qel::Util::InputHelper::TouchPos();
}

void AimController::EndTouch() {
  m_state = State::END_TOUCH;
  velocity = {};
  ResetRecoilVelocity();
  ShowEdgeTip(TouchEdge::None);
}

void AimController::OnPull() { axisRevVelocity = {0.45f, 0.4f}; }
void AimController::OnAim() { axisRevVelocity = {1, 1}; }

void AimController::OnLateFrame() {
  // Runs before the touch test, so the glide goes on without a finger on the screen.
  if (lerpRest) UpdateLerpReset();
  if (m_state != State::BEGIN_TOUCH) return;
  if (curPlayer->weaponType() == GlobalTypes::WeaponType::Machinegun) {
    // Must come before the drag, which adds this frame's recoil to the turn.
    UpdateRecoil();
    UpdateTouchesNoResistance_Machinegun();
  } else if (corvane::ContrastTest::IsOriginalInput()) {
    UpdateTouches();
  } else {
    UpdateTouchesNoResistance_Joystick();
  }
}

Vec2 AimController::DragGain() const {
  constexpr float kReferenceFov = 50;
  constexpr float kDragToSpeed = 4 * 0.15f;
  const float zoom = Ludra::Utils::GetProportionByFov(kReferenceFov, s_shooter->eyeCamera->fieldOfView);
  const Vec2 ratio = GamePredata::Instance().HumanRotRatio;
  // The ratio's parts are swapped because a horizontal drag turns about y and a vertical one about
  // x. A larger zoom makes the same drag turn the aim less. With the gains of `OnAim` and all
  // other factors at 1, a pixel adds 0.6.
  return kDragToSpeed * Qel::Util::InputHelper::TouchDeltaRev() / zoom * axisRevVelocity * Vec2(ratio.y, ratio.x);
}

TouchEdge AimController::EdgeAt(float x) {
  // On a screen 1080 wide the margin is 135, so the edges are x up to 135 and x from 945.
  const int margin = engine::Screen::Width() / 8;
  if (x <= margin) return TouchEdge::Left;
  return x >= engine::Screen::Width() - margin ? TouchEdge::Right : TouchEdge::None;
}

void AimController::UpdateTouches() {
  constexpr float kEdgeDrag = 3;
  const engine::Touch* touch = FirstTouch();
  if (!touch) return ShowEdgeTip(TouchEdge::None);

  for (float* speed : {&velocity.x, &velocity.y}) {
    // A frame of 0.05 s keeps 1 - 0.05 / 2.5 = 0.98 of the speed. Speeds too small to matter are
    // left alone.
    if (!isApproximateZero(*speed)) *speed *= 1 - Time::Delta() / Resistance_Time;
  }
  Vec2 drag = touch->delta;
  const TouchEdge edge = EdgeAt(touch->position.x);
  // A finger resting at an edge counts as dragging 3 pixels outwards, so the aim keeps turning
  // there. A sideways drag of 3 pixels or more keeps its own value, even back towards the middle.
  if (edge != TouchEdge::None && std::abs(drag.x) < kEdgeDrag)
    drag.x = edge == TouchEdge::Left ? -kEdgeDrag : kEdgeDrag;
  const Vec2 push = drag * DragGain();
  velocity += Vec3(-push.y, push.x, 0);

  // The left hand mirrors the yaw. `velocity` itself stays unmirrored, and `CheckRotRange` turns
  // the body's share back.
  lastRotation += CurrentHand() == Hand::LeftHand ? velocity * Vec3(1, -1, 1) : velocity;
  const Vec3 body = ApplyRotation();
  if (curPlayer->tempWeaponType == Constants::TemporaryWeaponType::Grenade) {
    engine::Bus::Broadcast("GRENADE_MOVE_EFFECT", body, m_ClampAngleY.x, m_ClampAngleY.y);
  }
  ShowEdgeTip(edge);
}

void AimController::ShowEdgeTip(TouchEdge edge) {
  // Nothing is sent while the edge stays the same, so this can be called on every frame. Going
  // from left to right only sends the new edge to the open panel.
  const TouchEdge shown = std::exchange(s_showType, edge);
  const auto panels = Ludra::UIBaseController::Instance();
  if (edge == shown || !panels) return;
  if (edge == TouchEdge::None) return panels->CloseController(Ludra::UITag::TouchEdgeTipPanel);
  if (shown == TouchEdge::None) panels->OpenControllerr(Ludra::UITag::TouchEdgeTipPanel);
  panels->SendControllerMessage(Ludra::UIMessageContent::TouchEdgeTipPanelShowSet, edge);
}

void AimController::UpdateTouchesNoResistance_Joystick() {
  const engine::Touch* touch = FirstTouch();
  if (!touch) return;
  // The offset from the centre sets a speed, not an angle: a finger held 100 pixels to the right
  // at 0.03 turns the aim by 100 * 0.05 * 0.03 = 0.15 degrees in each frame.
  const Vec2 turn = (touch->position - joystickCenterPos) * kDegreesPerPixel * JoystickSensitivity;
  lastRotation += Vec3(-turn.y, turn.x, 0);
  ApplyRotation();
}

void AimController::UpdateTouchesNoResistance_Machinegun() { FollowDrag(GamePredata::Instance().CsGunSensitivity); }
void AimController::UpdateTouchesNoResistance() { FollowDrag(GamePredata::Instance().ShotgunSensitivity); }

void AimController::FollowDrag(float sensitivity) {
  const engine::Touch* touch = FirstTouch();
  if (!touch) return;
  // The aim moves just as far as the finger did in this frame: 20 pixels at sensitivity 1 make one
  // degree.
  const Vec2 turn = touch->delta * kDegreesPerPixel * sensitivity;
  lastRotation += Vec3(-turn.y, turn.x, 0) + mRecoilVelocity;
  ApplyRotation();
}

Vec3 AimController::ApplyRotation() {
  // Must come first, as it trims `lastRotation` to what the arms may take.
  const Vec3 body = CheckRotRange(CurrentHand());
  m_aimTrans->SetLocalEuler(lastRotation);
  return body;
}

Vec3 AimController::CheckRotRange(Hand handLike) {
  lastRotation = Signed(lastRotation);
  // With a yaw range of -10 to 10, a yaw of 13 leaves the arms at 10 and passes 3 on, so a body at
  // 5 turns to 8, or to 2 for the left hand. What goes beyond the body's own limits is dropped.
  const float pitchExcess = Excess(lastRotation.x, m_min_x_rot_value, m_max_x_rot_value);
  const float yawExcess = Excess(lastRotation.y, m_min_y_rot_value, m_max_y_rot_value);
  lastRotation -= Vec3(pitchExcess, yawExcess, 0);

  // Without the sign, a body at 355 would be clamped to the upper limit instead of counting as -5.
  const Vec3 before = Signed(m_parentTrans->LocalEuler());
  const float yaw = before.y + (handLike == Hand::LeftHand ? -yawExcess : yawExcess);
  const Vec3 body(engine::Clamp(before.x + pitchExcess, Signed(m_ClampAngleX.x), Signed(m_ClampAngleX.y)),
                  engine::Clamp(yaw, Signed(m_ClampAngleY.x), Signed(m_ClampAngleY.y)), 0);
  TurnBody(body);
  return body;
}

bool AimController::CanFace(Vec3 direction) const {
  // Measured in the space of the body's parent, so the answer doesn't depend on where the body
  // points now.
  const Vec3 angles =
      Signed(engine::ToEuler(engine::LookRotation(m_parentTrans->Parent()->DirectionToLocal(direction))));
  // The reach is the sum of both ranges: a body pitch of -20 to 20 and arms of -5 to 5 give -25 to
  // 25.
  return Excess(angles.x, Signed(m_ClampAngleX.x) + m_min_x_rot_value, Signed(m_ClampAngleX.y) + m_max_x_rot_value) ==
             0 &&
         Excess(angles.y, Signed(m_ClampAngleY.x) + m_min_y_rot_value, Signed(m_ClampAngleY.y) + m_max_y_rot_value) ==
             0;
}

void AimController::TurnBody(Vec3 angles) {
  // A camera that is not the body's own rides along for the length of the turn.
  const bool rides = m_3dCamera && !m_3dCamera->Object().IsWithin(*m_parentTrans);
  const ObjectRef home = rides ? m_3dCamera->Object().Parent() : nullptr;
  if (rides) m_3dCamera->Object().SetParent(m_parentTrans);
  m_parentTrans->SetLocalEuler(angles);
  if (rides) m_3dCamera->Object().SetParent(home);
}

void AimController::InitOffsetData(Vec2 offset, float offsetTime) {
  mRecoilOffset = offset;
  // Half the time is for the kick, half for its fading: 0.2 s is stored as 0.1, and `UpdateRecoil`
  // counts from 0.1 down to -0.1.
  mRecoilOffsetTime = offsetTime / 2;
}

void AimController::ShootWithRecoil() {
  mRecoilOffsetDeltaTime = mRecoilOffsetTime;
  mRecoilVelocity = {};
  mIsRecoilUpdate = true;
}

void AimController::ResetRecoilVelocity() {
  mIsRecoilUpdate = false;
  mRecoilVelocity = {};
}

void AimController::UpdateRecoil() {
  if (!mIsRecoilUpdate) return;
  mRecoilOffsetDeltaTime -= Time::Delta();
  const float kick = mRecoilOffset.y * Time::Delta();
  // The upward speed grows in the first half and falls back to about zero in the second. As it is
  // a speed, the aim stays raised afterwards. The sideways part is drawn anew each frame and
  // doesn't add up.
  mRecoilVelocity.x += mRecoilOffsetDeltaTime >= 0 ? -kick : kick;
  mRecoilVelocity.y = engine::Random::Range(-mRecoilOffset.x, mRecoilOffset.x);
  if (mRecoilOffsetDeltaTime < -mRecoilOffsetTime) ResetRecoilVelocity();
}

void AimController::OnReset() {
  velocity = {};
  m_aimTrans->SetLocalEuler({});
  m_parentTrans->SetLocalEuler(MagicNum::ShooterInitAngle);
}

void AimController::OnLerpReset() {
  velocity = {};
  m_aimTrans->SetLocalEuler({});
  // The sign makes the glide take the short way: from 350 to 0 it turns through 10 degrees, not
  // 350. The arms snap back at once; only the body glides.
  oldAngle = Signed(m_parentTrans->LocalEuler());
  lerpRest = true;
}

void AimController::UpdateLerpReset() {
  constexpr float kSeconds = 0.2f;
  resetUpdateTime += Time::Delta();
  m_parentTrans->SetLocalEuler(engine::Lerp(oldAngle, MagicNum::ShooterInitAngle, resetUpdateTime / kSeconds));
  if (resetUpdateTime <= kSeconds) return;
  lerpRest = false;
  resetUpdateTime = 0;
}

void AimController::OnFingerCover(Vec2 angel, float dur) {
  const Vec3 now = Signed(m_aimTrans->LocalEuler());
  // Only the pitch is tweened, as the goal repeats the arms' present yaw and roll.
  engine::Tween::RotateLocal(m_aimTrans, {angel.x, now.y, now.z}, dur);
  lastRotation = {angel, now.z};
}

Vec3 AimController::GetPlayerTargetPos(Vec2 rangeOffset) const {
  const float across = engine::Random::Range(-rangeOffset.x, rangeOffset.x);
  const float down = engine::Random::Range(-rangeOffset.y, rangeOffset.y);
  return GetPlayerCenter() + Vec3(across, -down, 0);
}

// Runs backwards along the aim, from the scope to the eye. Without a scope, the world's origin
// takes its place.
Vec3 AimController::ScopeToEye() const { return eye->Position() - (scope ? scope->Position() : Vec3()); }

const TargetPlan_Projection& AimController::findMiniProjection(bool cal) {
  if (!cal) return projRound;
  const Vec3 from = eye->Position();
  TargetPlan_Projection nearest;
  for (const auto& target : targetMgr->foundRealTarget(curPlayer->curRound)) {
    const Vec3 centre = CentreOf(*target);
    // The ray starts at the target's centre and leads away from the eye, as far again as the eye
    // is distant. A target with another one behind it within that length is passed over.
    const auto behind = engine::Physics::Raycast({centre, centre - from}, glm::distance(from, centre));
    if (behind && behind->collider->Object().Tag() == "Target") continue;
    Vec3 crossing;
    // The miss is measured where the line of aim crosses the plane through the target's centre
    // that faces the world's forward axis. On equal distances the earlier target wins.
    Math3d::LinePlaneIntersection(crossing, from, engine::Normalized(ScopeToEye()), engine::kForward, centre);
    const float distance = glm::distance(crossing, centre);
    if (distance < nearest.min_distance) nearest = {distance, target};
  }
  // If no target qualifies, the previous result stays. Callers get a reference to it, so the next
  // calculation may change what they hold.
  if (nearest.nearTarObj) projRound = nearest;
  return projRound;
}

Vec3 AimController::autoAiming(const TargetPlan_Projection& proj) const {
  // `proj` must have a target. Both vectors end at the eye, so the turn between them is the one
  // from the aim to the target.
  const engine::Quat turn = engine::FromToRotation(ScopeToEye(), eye->Position() - CentreOf(*proj.nearTarObj));
  return Signed(engine::ToEuler(turn)) * Vec3(1, 1, 0);
}
