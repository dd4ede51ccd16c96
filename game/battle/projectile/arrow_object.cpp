/*
 * Flies one projectile to an end point that is already known and plays out the results stored in
 * its shot. Shoot prepares the model and starts a routine that moves the object each frame,
 * delivers each result when its hit time comes, then sets the projectile in its final place and
 * tells the camera. PlayHitAnimation is a separate step that attaches it to the final target and
 * leaves the mark. Positions follow from elapsed time; the rigid body takes over only when a shot
 * glances off.
 */
#include "game/battle/projectile/arrow_object.h"

#include "engine/animation/clip_player.h"
#include "engine/message/bus.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "game/battle/camera/local_move_camera.h"
#include "game/battle/projectile/flight_profile.h"
#include "game/battle/records/magic_num.h"
#include "game/battle/records/shoot_data.h"
#include "game/battle/weapons/bullet_controller.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/shadows/shadow_projector.h"
#include "game/data/state/global_data_source.h"
#include "game/hud/feedback/arrow_scar.h"
#include "game/targets/model/target_manager.h"

ENGINE_REGISTER(ArrowObject);

namespace {

using engine::Vec3;

constexpr std::string_view kSpinClip = "Arrow_Rotate";
constexpr std::string_view kHitClip = "Hit";
/// The bullet's scale as it sets off and as it arrives.
constexpr float kBigBullet = 20;
constexpr float kSmallBullet = 1;

bool IsWorthShowing(const ShootData& data) {
  constexpr float kLeastDistanceInHunts = 20;
  // A hit from 12 units away is worth showing in other battles but not in a hunt, where it takes
  // 20.
  return data.getHited() && glm::distance(data.firePos, data.fireDestPos) >=
                                (GlobalDataSource::Instance().IsHunt() ? kLeastDistanceInHunts : 1);
}

/// The wind has no say where a shot meets nearby ground or water.
Vec3 EndOfFlight(const ShootData& data) {
  constexpr float kNearby = 200;
  const bool onFloor = data.targetType == HitObjectType::Ground || data.targetType == HitObjectType::SelfWater;
  // Ground met at depth 150 gives the direct destination, ground at 250 the regular one, as does a
  // target at either depth.
  return onFloor && data.controlPos.z <= kNearby ? data.fireDirectDestPos : data.fireDestPos;
}

bool GlancesOff(EnvMaterials surface, HitObjectType type) {
  const bool solid = type == HitObjectType::Ground || type == HitObjectType::Wall || type == HitObjectType::Target;
  return solid &&
         (surface == EnvMaterials::rock || surface == EnvMaterials::metal || surface == EnvMaterials::concrete);
}

void BroadcastIfHeard(std::string_view message) {
  if (engine::Bus::HasListener(message)) engine::Bus::Broadcast(message);
}

}  // namespace

void ArrowObject::Shoot(Shot data, engine::Ref<TargetManager> targetMgr, float velocity,
                        engine::Ref<LocalMoveCamera> local, Constants::TemporaryWeaponType tmpType) {
  tempWeaponType = tmpType;
  mCam = local;
  arrowSpeed = velocity;
  // The flight detaches the object, and ResetParent needs this to put it back.
  m_parent = Object().Parent();
  Object().LookAt(data->fireDirectDestPos);

  // An effect that is already switched on stays on, even if this shot alone would not earn it.
  showArrowEffect |= IsWorthShowing(*data);
  if (bullet && !ShootsArrows(data->weaponId)) {
    bullet->bulletModel->SetLocalScale(showArrowEffect && GlobalDataSource::Instance().IsHunt() ? kBigBullet
                                                                                                : kSmallBullet);
  }
  Object().SetActive(true);
  // Under an inactive parent the object is still not active in the scene; then no flight starts,
  // and this object delivers no results.
  if (Object().IsActiveInScene()) Start(coUpdateBezierMove(std::move(data), targetMgr));
}

engine::Routine ArrowObject::coUpdateBezierMove(Shot data, engine::Ref<TargetManager> targetMgr) {
  constexpr float kSpinSpeedInFlight = 0.2f;
  // The earlier spin speed is kept and restored after the loop.
  const float spinSpeed = std::exchange(m_aniShape->PlaybackOf(kSpinClip).speed, kSpinSpeedInFlight);
  const Vec3 start = data->firePos;
  const Vec3 end = EndOfFlight(*data);
  const Ludra::MotionModel huntProfile = HuntFlightProfile(glm::distance(start, end), data->totalTime);
  // Detached, so that movement of the old parent does not carry the projectile along.
  Object().SetParent(nullptr);
  Object().SetPosition(start);
  DressFor(data->weaponId);

  // Flight and hit times are measured on the real clock, unlike a grenade's arc, which uses game
  // time.
  const double launchedAt = engine::Time::Real();
  float elapsed = 0;
  // Both conditions count: with a hit time of 0.5 and a last result due at 0.6, the loop runs on
  // until 0.6 and leaves nothing undelivered.
  for (int delivered = 0; elapsed <= data->hitTime || delivered < std::ssize(data->listResults);) {
    co_await engine::NextFrame();
    elapsed = static_cast<float>(engine::Time::Real() - launchedAt);
    const float progress = FlightProgress(elapsed, data->totalTime);
    if (GlobalDataSource::Instance().IsHunt()) {
      // Hunts take the distance covered from the motion profile and snap to the end once progress
      // reaches 1.
      MoveTo(progress < 1 ? start + engine::Normalized(end - start) * huntProfile.GetMoveDistance(elapsed) : end);
    } else {
      MoveTo(StopShortOf(engine::Lerp(start, end, progress), start, end));
      ShrinkBullet(progress);
    }
    const auto next = getNextHitTarget(delivered, data);
    // At most one result is delivered per frame, so two that fall due together arrive a frame
    // apart. The count also rises when the target is gone, or the loop would wait for it forever.
    if (next && elapsed >= next->hitTime) Deliver(data, delivered++, *targetMgr);
  }
  m_aniShape->PlaybackOf(kSpinClip).speed = spinSpeed;
  EndFlight(data, targetMgr, end);
}

void ArrowObject::DressFor(int weaponId) {
  const bool isArrow = ShootsArrows(weaponId);
  m_mcollider->Object().SetActive(isArrow);
  if (!isArrow) return;
  if (!showArrowEffect) {
    for (const ObjectRef& effect : colliderEffect) effect->SetActive(false);
  }
  if (bullet) bullet->bulletModel->SetActive(false);
}

// Keeps the head, rather than the object's origin, from passing the end when there is a final
// target. With the head 0.5 ahead and the end at z = 50, the origin stops at 49.5. The comparison
// flips for shots that fly towards lower z.
Vec3 ArrowObject::StopShortOf(Vec3 position, Vec3 start, Vec3 end) const {
  if (!final_to) return position;
  const Vec3 head = Object().DirectionToWorld(getHeadDiffPosFromCenter());
  const float headDepth = position.z + head.z;
  const bool arrived = start.z < end.z ? headDepth >= end.z : headDepth <= end.z;
  return arrived ? end - head : position;
}

void ArrowObject::ShrinkBullet(float progress) {
  if (!bullet || !bullet->bulletModel->IsActive()) return;
  // The scale falls evenly with progress: 20 at the start, 10.5 half way, 1 on arrival.
  bullet->bulletModel->SetLocalScale(engine::Lerp(kBigBullet, kSmallBullet, progress));
}

void ArrowObject::MoveTo(Vec3 position) {
  // Turning only on a step towards higher z keeps the projectile from facing backwards when
  // StopShortOf pulls it back to the end.
  if (position.z > Object().Position().z) Object().LookAt(position);
  Object().SetPosition(position);
}

std::shared_ptr<ShootResult> ArrowObject::getNextHitTarget(int index, const Shot& data) {
  // Null past the last result lets the flight go on to its hit time with nothing more to deliver.
  return data && index >= 0 && index < std::ssize(data->listResults) ? data->listResults[index] : nullptr;
}

void ArrowObject::Deliver(const Shot& data, int index, TargetManager& targetMgr) {
  const Vec3 kPassingCloseUp{-5, 2, -10};
  const auto result = data->listResults[index];
  const auto target = targetMgr.FindObject(data->round, result->id);
  if (!target) return;  // It expired while the shot was on its way.
  target->MultiOnCollider(data, result, index, TargetObject::GetAttackDamage(*data) * result->hitScore);
  // Only the first result can bring the close-up, so a shot through several targets triggers it
  // once.
  if (index == 0 && data->containPenetrative && !data->containUnPenetrative) mCam->CloseUpShot(kPassingCloseUp, *data);
}

void ArrowObject::EndFlight(const Shot& data, engine::Ref<TargetManager> targetMgr, Vec3 end) {
  constexpr int kFirstLevelWithAlarms = 2;
  if (arrowTail) arrowTail->SetActive(false);
  // The projectile is put in its final place before the camera hears of the collision.
  tryPhysicalCollision(data->targetMat, data->targetType, data->getHited(), end);
  mCam->OnCollision(final_to, this, data, targetMgr);
  if (!IsShotgun(data->weaponType)) BroadcastIfHeard("Play");
  if (Qel::Data::PlayerProxy::Instance().maxlevel() >= kFirstLevelWithAlarms) BroadcastIfHeard("AlertBatch");
}

void ArrowObject::tryPhysicalCollision(EnvMaterials hitted, HitObjectType objType, bool hitRealTarget, Vec3 endPos) {
  constexpr float kPushOffScenery = 1000;
  constexpr float kPushOffTarget = 50;
  // Shifts the origin back so that the head ends up at the end point.
  Object().SetPosition(endPos - Object().DirectionToWorld(getHeadDiffPosFromCenter()));
  const Vec3 halfHead = getHeadTailDiffPosFromCenter() * 0.5f;
  if (hitRealTarget) {
    m_objShape->SetLocalPosition(-halfHead);
  } else if (GlancesOff(hitted, objType)) {
    m_objShape->SetLocalPosition(halfHead);
    m_rigid->gravity = true;
    // A kinematic body ignores forces, so this has to be off before the push.
    m_rigid->kinematic = false;
    m_mcollider->SetEnabled(true);
    m_rigid->AddForce(engine::kForward * (objType == HitObjectType::Target ? kPushOffTarget : kPushOffScenery));
  }
}

void ArrowObject::PlayHitAnimation(const Shot& data) {
  // The spin stops before the checks below, so it ends even for a shot that hit nothing.
  StopArrowRotate();
  if (!data) return;
  const bool byMachineGun = data->weaponType == GlobalTypes::WeaponType::Machinegun;
  const auto obstacle = byMachineGun ? data->GetObstacleHitTarget() : nullptr;
  // For a machine gun, a hit on an obstacle takes precedence over the final target's.
  const auto result = obstacle ? obstacle : data->getFinalHitTarget();
  if (!result || !final_to) return;

  final_to->attachArrow(&Object(), result->hitCollider);
  if (ShootsArrows(data->weaponId)) {
    m_mcollider->Object().SetActive(true);
    m_mcollider->Object().Child("Cone")->SetActive(false);
  }
  if (shadowTarget) shadowTarget->Object().SetParent(&Object());
  if (obstacle) Object().SetPosition(obstacle->hitRealPos);
  if (!byMachineGun) LeaveMark(*data, *result);
}

void ArrowObject::LeaveMark(const ShootData& data, const ShootResult& result) {
  // On a target that takes no mark, the projectile itself is hidden as well.
  if (final_to->aniPlayer && final_to->aniPlayer->TakesNoMark(result)) {
    Object().SetActive(false);
  } else if (scar) {
    scar->showScar(result.hitRealPos, result.hitNormal, data.weaponId, final_to);
  }
}

void ArrowObject::PlayArrowFlight() {
  if (bullet) return;
  m_aniShape->PlaybackOf(kSpinClip).speed = MagicNum::ARROW_FLIGHT_ROTATE_SPEED;
  m_aniShape->Play(kSpinClip);
}

void ArrowObject::StopArrowRotate() {
  if (bullet) return;
  m_aniShape->Stop(kSpinClip);
  m_aniShape->Play(kHitClip);
}

void ArrowObject::ReadyOnAnimation() {
  if (bullet) return;
  m_aniShape->Stop();
  // Stopping a clip leaves the model in its last pose; sampling both at time 0 brings it back to
  // their first frame.
  for (const std::string_view clip : {kSpinClip, kHitClip}) m_aniShape->Sample(clip, 0);
}

void ArrowObject::ResetParent() {
  // An object that has a parent is left as it is, so only one still detached from its flight is
  // taken back and hidden.
  if (Object().Parent()) return;
  Object().SetParent(m_parent);
  Object().SetActive(false);
}

void ArrowObject::keepTrans() {
  bPos = Object().Position();
  bRotation = Object().Euler();
}

void ArrowObject::restoreTrans() {
  if (!bRef) return;
  // keepTrans has to have run before, since the stored position and rotation are applied without a
  // check.
  Object().SetPosition(bPos);
  Object().SetEuler(bRotation);
}

void ArrowObject::stopArrowEffect(ArrowState state) {
  if (bRef && arrowFx) arrowFx->stopArrowFx(state);
}

void ArrowObject::SetArrowGo(engine::Ref<engine::Collider> col) {
  m_mcollider = col;
  if (!col) return;
  col->SetEnabled(false);
  // The children are gathered here so that DressFor can switch them off for a shot not worth
  // showing.
  colliderEffect = col->Object().Children();
  col->Object().SetActive(false);
}

Vec3 ArrowObject::getHeadDiffPosFromCenter() const {
  // The offset is in local space, so callers turn it to world space before use. Without a head
  // node it is zero, and the origin counts as the head.
  return m_transHeader ? Object().PointToLocal(m_transHeader->Position()) : Vec3();
}

Vec3 ArrowObject::getHeadTailDiffPosFromCenter() const {
  return m_transHeader ? Object().PointToLocal(m_transHeaderTail->Position()) : Vec3();
}
