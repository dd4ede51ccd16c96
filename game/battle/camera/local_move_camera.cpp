/*
 * Plays the end of a shot. OnCollision finishes the turn at once when there is no target; for a
 * hit it stops the following routine and starts one that dwells on the target. That routine and
 * coUpdateMiss both ease the camera towards a resting place, within a depth limit, and then call
 * CameraTrackFinished. The fields for the projectile's head, direction and end points are shared
 * with the following routines, so they must be set before either of them runs.
 */
#include "game/battle/camera/local_move_camera.h"

#include <limits>

#include "engine/animation/animator.h"
#include "engine/base/enum_names.h"
#include "engine/base/random.h"
#include "engine/message/bus.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "game/battle/camera/ease.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/battle/projectile/arrow_object.h"
#include "game/battle/records/magic_num.h"
#include "game/battle/records/shoot_data.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/features/contrast_test.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/targets/model/target_manager.h"
#include "game/ui/effects/delay_disable.h"
#include "game/ui/pools/object_pool.h"

ENGINE_REGISTER(LocalMoveCamera);

namespace {

using engine::Vec3;

/// How far before the end of a shot the camera comes to rest.
constexpr float kViewingDistance = 10;

bool IsMachineGun(const ShootData& data) { return data.weaponType == GlobalTypes::WeaponType::Machinegun; }
/// Whether the shot is too quick an affair to linger on.
bool IsBrisk(const ShootData& data) {
  return corvane::ContrastTest::fastShooting || IsShotgun(data.weaponType) || IsMachineGun(data);
}

// In a hunt, every shot but the last is cut as short as a machine gun's. Otherwise brisk shots and
// penetrating hits get half a second and the rest a full one.
float HoldSeconds(const ShootData& data) {
  if (IsMachineGun(data) || (GlobalDataSource::Instance().IsHunt() && !BattleDataSource::Instance().isLastShot))
    return 0.01f;
  return IsBrisk(data) || (data.getHited() && data.containPenetrative) ? 0.5f : 1;
}

// Subtracts in double and narrows only the difference, since a float would lose the fractions of a
// large clock value.
float SecondsSince(double realTime) { return static_cast<float>(engine::Time::Real() - realTime); }

/// Empty for a surface that makes none.
std::string_view SoundOf(EnvMaterials surface) {
  switch (surface) {
    case EnvMaterials::grass: return "SE_MISSGRASS";
    case EnvMaterials::rock: return "SE_MISS_ROCKS";
    case EnvMaterials::wood: return "SE_MISS_WOOD";
    case EnvMaterials::sand: return "SE_MISS_WALL";
    default: return {};
  }
}

bool IsSoft(EnvMaterials surface) {
  return surface == EnvMaterials::wood || surface == EnvMaterials::sand || surface == EnvMaterials::cloth ||
         surface == EnvMaterials::brick;
}

void CountHit(engine::Animator& animator) {
  constexpr std::string_view kHitCount = "HitCount";
  if (animator.HasParameter(kHitCount)) animator.SetInt(kHitCount, animator.GetInt(kHitCount) + 1);
}

/// Tells the target's own animator, and those above and below its centre.
void CountHit(const TargetObject& target) {
  if (target.animator) CountHit(*target.animator);
  if (!target.transCenter) return;
  auto others = target.transCenter->GetAllInChildren<engine::Animator>();
  for (auto node = target.transCenter; node; node = node->Parent()) others.push_back(node->Get<engine::Animator>());
  for (const auto& animator : others) {
    // The target's own animator may turn up in this list too, and has been counted already.
    // Parents without an animator leave empty entries.
    if (animator && animator != target.animator) CountHit(*animator);
  }
}

/// Leaves a projectile that missed where it struck, or takes it back.
void SettleMiss(ArrowObject& arrow, const ShootData& data, EnvMaterials surface, HitObjectType type) {
  if (type == HitObjectType::Ground || type == HitObjectType::Wall) {
    LocalMoveCamera::attachToField(&arrow);
  } else if (type != HitObjectType::Target) {
    arrow.restoreTrans();
    arrow.ResetParent();
  } else if (IsSoft(surface) && arrow.bRef && data.collider) {
    arrow.Object().SetParent(&data.collider->Object());
  }
  arrow.stopArrowEffect(ArrowState::fly);
}

}  // namespace

void LocalMoveCamera::OnCreate() {
  m_camera = Get<engine::Camera>();
  // Only the view is switched off. The component goes on running, which is what lets impacts and
  // the end of the turn work unseen.
  m_camera->SetEnabled(false);
  m_camera->nearClip = 1;
  SetOriginalPos();
}

void LocalMoveCamera::PlayEffect() {
  if (trackBulletEffect) trackBulletEffect->SetActive(true);
}

void LocalMoveCamera::OnReset() {
  curStatus = status::None;
  Object().SetPosition(original_world_Pos);
  m_camera->SetEnabled(false);
  if (trackBulletEffect) trackBulletEffect->SetActive(false);
}

void LocalMoveCamera::OnCollision(engine::Ref<TargetObject> target, engine::Ref<ArrowObject> arrow, Shot data,
                                  engine::Ref<TargetManager> targetMgr) {
  curStatus = status::Focus;
  if (!target) {
    const float depth = targetMgr->TrackDepth();
    playMaterialSE(*data, *arrow, data->targetMat);  // So that the player sees where the shot went.
    CameraTrackFinished();
    if (!IsMachineGun(*data)) engine::Bus::Broadcast("SHOOT_MISS", depth);
    return;
  }

  const bool stopped = target->IsStopArrowMoving();
  const auto last = data->getFinalHitTarget();
  // A projectile that flies on lets the camera go as far as Min_Target_Z. One that stops holds it
  // 10 short of the hit: a hit at z 70 gives 60. TrackDepth stands in when no final hit is
  // recorded.
  float maxDepth = targetMgr->Min_Target_Z;
  if (stopped) maxDepth = last ? last->hitRealPos.z - kViewingDistance : targetMgr->TrackDepth();
  m_arrowHeadTrans = arrow->m_transHeader;
  m_targetLength = arrow->CurrArrowLength();
  // Must come before the new routine starts, or two routines would move the camera at once.
  // DwellOnHit also reads the head and length set just above.
  CorTrack.Stop();
  Start(coUpdateCollisionMoveTarget(data, arrow, maxDepth));

  if (stopped) {
    arrow->PlayHitAnimation(data);
    if (last) Sparkle(*target, *arrow, *last);
  }
  arrow->stopArrowEffect(ArrowState::fly);
  arrow->ResetParent();
  // Machine gun hits are neither broadcast nor counted on the animators.
  if (IsMachineGun(*data)) return;
  engine::Bus::Broadcast("SHOOT_DONE", maxDepth, stopped);
  CountHit(*target);
}

// A hit with a score index is left to the target itself. Any other needs a target controller and a
// child named "Spark" under the collider, and passes without a spark if either is missing.
void LocalMoveCamera::Sparkle(TargetObject& target, ArrowObject& arrow, const ShootResult& hit) {
  if (hit.hitScoreIndex >= 0) return target.sparkleOnCollision(&arrow.Object(), hit.hitScoreIndex);
  if (!target.targetCtrl || !hit.hitCollider) return;
  if (const ObjectRef spark = hit.hitCollider->Object().Find("Spark")) Start(TargetObject::spark(spark));
}

engine::Routine LocalMoveCamera::coUpdateCollisionMoveTarget(Shot data, engine::Ref<ArrowObject> arrowObj,
                                                             float max_distance_target) {
  constexpr float kLastKillSeconds = 1;
  if (trackBulletEffect) trackBulletEffect->SetActive(false);
  playMaterialSE(*data, *arrowObj, data->targetMat);
  // Read before the first wait, while the projectile is known to be there; the target is tested
  // again after the waits.
  const engine::Ref<TargetObject> target = arrowObj->final_to;

  co_await (IsBrisk(*data) ? engine::EndOfFrame() : engine::RealSeconds(MagicNum::TRACK_CAMERA_START_DELAY));
  co_await DwellOnHit(data, max_distance_target);
  if (GlobalDataSource::Instance().IsHunt() && target && target->IsDead() && BattleDataSource::Instance().isLastShot) {
    co_await engine::Seconds(kLastKillSeconds);
  }
  // Reached however DwellOnHit ends, because its early exit leaves only that inner routine.
  CameraTrackFinished();
}

// Eases the camera to a place behind the projectile's tail and holds it there. It ends early when
// the projectile's head is hidden or gone, unless the view stays to watch a target break.
engine::Routine LocalMoveCamera::DwellOnHit(Shot data, float maxDepth) {
  constexpr float kBriskEaseSeconds = 0.5f;
  const Vec3 kCloseUp{-1, 0, -12};
  const double startedAt = engine::Time::Real();
  const float easeSeconds = IsBrisk(*data) ? kBriskEaseSeconds : MagicNum::TRACK_CAMERA_TRACK_DURATION;
  const float holdSeconds = HoldSeconds(*data);
  const bool passedThrough = data->getHited() && data->containPenetrative;
  // Decided once at the start, so switching the view on or off later does not change it.
  const bool staysWithoutProjectile = watchesBreakage && m_camera->IsEnabled();
  const ObjectRef head = m_arrowHeadTrans;
  const Vec3 from = Object().Position();
  const Vec3 goal = m_targetPos - m_direction * m_targetLength - engine::kForward * kViewingDistance;
  // Lifts the depth limit for brisk shots.
  if (IsBrisk(*data)) maxDepth = std::numeric_limits<float>::infinity();
  if (_followActive) CloseUpShot(kCloseUp, *data);

  float pace = 0;
  do {
    // The wait stands first because `continue` in a do-while jumps to the condition; a wait at the
    // end would be skipped and the loop would spin without yielding.
    co_await engine::NextFrame();
    if (passedThrough) continue;
    if (!staysWithoutProjectile && !(head && head->IsActiveInScene())) co_return;
    if (m_trackMethod != TrackMethod::FollowHalf) continue;
    // pace adds up the frame times, so it is close to the seconds elapsed, and the curve sees
    // roughly their square. That softens the start: after 0.5 seconds it gets about 0.25, which
    // with an ease of 0.5 seconds gives a share of about 0.875.
    const float share = Ease::CubicOut(1, SecondsSince(startedAt) * pace, easeSeconds, 0);
    MoveWithin(AboveGround(engine::Lerp(from, goal, share)), maxDepth);
    pace += engine::Time::UnscaledDelta();
  } while (SecondsSince(startedAt) < holdSeconds);
}

void LocalMoveCamera::playMaterialSE(const ShootData& shootData, ArrowObject& arrowObj, EnvMaterials targetMat) {
  // Done before the surface is checked, so the projectile stops spinning even where there is no
  // effect to show.
  arrowObj.StopArrowRotate();
  if (targetMat == EnvMaterials::None || targetMat == EnvMaterials::miss) return;
  const Vec3 scatter{engine::Random::Range(-impactScatter, impactScatter),
                     engine::Random::Range(-impactScatter, impactScatter), 0};
  // The enumerator's name is both the pool key and the prefab's file name: grass loads
  // "Prefabs/Effect/grass". Renaming an enumerator means renaming its prefab.
  const std::string name(engine::EnumName(targetMat));
  const ObjectRef effect = Ludra::ObjectPool::Ensure().Pop({Ludra::PoolType::Normal, name}, "Prefabs/Effect/" + name);
  if (effect) Start(PlayFX(effect->Get<DelayDisable>(), shootData.fireDestPos + scatter, targetMat, nullptr, 0));
}

engine::Routine LocalMoveCamera::PlayFX(engine::Ref<DelayDisable> fx, Vec3 pos, EnvMaterials mat, Shot shootData,
                                        float delay) {
  co_await engine::Seconds(delay);
  // The effect may have been destroyed during the delay, in which case the sound is dropped too.
  if (!fx) co_return;
  fx->usePool = true;
  fx->PlayEff(pos, shootData, false);
  if (const std::string_view sound = SoundOf(mat); !sound.empty()) Qel::Sound::SoundManager::Instance().Play(sound);
}

engine::Routine LocalMoveCamera::coUpdateMiss(Shot data, engine::Ref<ArrowObject> arrowObj, EnvMaterials hitted,
                                              HitObjectType objType, float max_dis_target_offset) {
  constexpr float kEaseSeconds = 0.7f;
  constexpr float kNearby = 250;
  const Vec3 kCloseUp{-1, 0, -22};
  const double startedAt = engine::Time::Real();
  const bool onFloor = objType == HitObjectType::SelfWater || objType == HitObjectType::Ground;
  // A miss on the floor or water up to depth 250 is watched at m_targetPos. Farther ones, and
  // those that hit anything else, use the end point with the wind.
  const Vec3 focus = onFloor && m_windPos.z <= kNearby ? m_targetPos : m_windPos;
  const Vec3 from = Object().Position();
  const Vec3 goal = focus - m_direction * kViewingDistance;
  playMaterialSE(*data, *arrowObj, hitted);
  if (_followActive) CloseUpShot(kCloseUp, *data);

  do {
    co_await engine::NextFrame();
    if (m_trackMethod != TrackMethod::FollowHalf) continue;
    const float share = Ease::CubicOut(1, SecondsSince(startedAt), kEaseSeconds, 0);
    // Turns from the last point looked at, so the view swings over to the impact instead of
    // snapping to it.
    Object().LookAt(engine::Lerp(m_lastLookAtPos, focus, share));
    MoveWithin(AboveGround(engine::Lerp(from, goal, share)), max_dis_target_offset);
  } while (SecondsSince(startedAt) < MagicNum::TRACK_CAMERA_MISS_TARGET_DURATION);

  // The projectile may have gone during the dwell, hence the test. It is settled before the turn
  // ends.
  if (arrowObj) SettleMiss(*arrowObj, *data, hitted, objType);
  CameraTrackFinished();
}

void LocalMoveCamera::attachToField(engine::Ref<ArrowObject> ao) {
  const ObjectRef field = StaticObjectManager::goField;
  // Without a field, or for a projectile whose bRef is not set, the parent stays as it is.
  if (field && ao && ao->bRef) ao->Object().SetParent(field->Find("ground"));
}
