// One aimed shot. It is decided whole in the frame of the release; the projectile and the camera only replay it.

#include <algorithm>

#include "engine/message/bus.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/battle/camera/local_move_camera.h"
#include "game/battle/projectile/arrow_effect_manager.h"
#include "game/battle/projectile/arrow_object.h"
#include "game/battle/records/player_info.h"
#include "game/battle/records/shoot_data.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/shooter/shot_sweep.h"
#include "game/battle/weapons/arm_controller.h"
#include "game/battle/weapons/fps_shooter_weapon.h"
#include "game/battle/wind/wind_manager.h"
#include "game/data/features/contrast_test.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/current_level.h"
#include "game/data/state/global_data_source.h"
#include "game/targets/animals/normal_behavior.h"
#include "game/targets/model/target_data.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/targets/zones/target_controller.h"
#include "game/ui/framework/global_constans.h"

using corvane::ContrastTest;
using engine::Vec3;

namespace {

/// Metres a second at which a shot with nothing to show arrives at once.
constexpr float kInstantSpeed = 200000;

GlobalTypes::GameType LevelKind() { return GlobalDataSource::Instance().gameType; }

/// The middle of the follow camera's track, which arches over a long shot at a lone target.
Vec3 ControlPoint(Vec3 from, Vec3 to, bool arches) {
  constexpr float kGoldenSection = 0.618f;
  constexpr float bezierMinY = 0, bezierMaxY = 8, bezierMinZ = 30, bezierMaxZ = 130;
  if (!arches) return (from + to) / 2.0f;
  // The lift grows with the depth of the end point. At z 30 or nearer it is 0, at 95 it is 65 /
  // 130 * 8 = 4, at 160 it is 8, and it goes on growing beyond that.
  const float lift = std::max(bezierMinY, (to.z - bezierMinZ) / bezierMaxZ * bezierMaxY);
  return engine::Lerp(from, to, kGoldenSection) + engine::kUp * lift;
}

// Needs at least one hit, as the last one is read unchecked. The shot then ends there in time and
// place, not at the end of the aim ray.
void EndAtLastHit(ShootData& data) {
  data.hitTime = data.totalTime = data.getFinalHitTarget()->hitTime;
  data.fireDestPos = data.getFinalHitTarget()->hitRealPos;
}

bool HasHitTargetObject(const ShootData& data, const TargetObject& target) {
  return std::ranges::any_of(data.listResults, [&](const auto& result) { return result->targetObject == &target; });
}

/// False when the shot knocked down a figure, which is better seen from where the player stands.
bool CheckDropTarget(const ShootData& data) {
  // A result without a target object, without a controller or with one of another prompt type does
  // not count as a knocked down figure.
  return std::ranges::none_of(data.listResults, [](const auto& result) {
    const auto& target = result->targetObject;
    return target && target->isRealTarget && target->targetCtrl &&
           target->targetCtrl->promptType == corvane::TargetController::TargetPromptType::CanAttack;
  });
}

// A target without a spherical zone gets 0 and is then reached only by the shot's own radius. The
// scale is taken from x alone, so the zone is expected to be scaled evenly.
float AlertRadius(corvane::TargetController& controller) {
  const auto zone = controller.GetJinJie().As<engine::SphereCollider>();
  return zone ? zone->radius * zone->Object().WorldScale().x : 0;
}

// With three thresholds the last one is taken, otherwise the last but one: of five, the one at
// index 3. The list needs at least two entries.
int ScoreForLastStar() {
  const auto& thresholds = CurrentChallenge().Condition;
  return thresholds.at(thresholds.size() == 3 ? 2 : thresholds.size() - 2);
}

}  // namespace

Shooter::ShootResult_Raycast Shooter::roughlyGetTarget(Vec3 fireStartPos, Vec3 dir) const {
  // The wind is added before normalising, so the shorter the given direction is, the more the wind
  // turns it. Fire passes the plain gap between eye and crosshair.
  const engine::Ray ray{fireStartPos, engine::Normalized(dir + Wind())};
  const float range = HasShotgun() ? kLongRange : kRange;
  const auto hit = engine::Physics::Raycast(ray, range, ~engine::LayerMask::Of({"JinJie", "JvJiao", "NavMesh"}));
  // A miss still gets an end point, at the full range along the ray. Tag, layer and collider keep
  // their defaults.
  if (!hit) return {.result_wind = ray.At(range), .startPos = fireStartPos};
  const float depth = LevelKind() == GlobalTypes::GameType::Animal ? kHuntDepth : 0;
  // In a hunt the end point lies kHuntDepth behind the surface that was struck, along the ray.
  return {.hited = true,
          .result_wind = hit->point + ray.direction * depth,
          .tag = hit->collider->Object().Tag(),
          .layer = hit->collider->Object().Layer(),
          .startPos = fireStartPos,
          .collider = hit->collider};
}

Vec3 Shooter::Wind() const { return WindManager::Instance().WindWithRotation(*Object().Parent()); }

// The cast must finish before it returns, because the colliders are off only during the call.
// Afterwards they are on, whatever they were before.
void Shooter::WithoutPenetrableTargets(const std::function<void()>& cast) {
  const bool isInteractive = TargetMgr()->isInteractive(Round());
  if (isInteractive) TargetMgr()->roundInteractiveCollision(Round(), false);
  cast();
  if (isInteractive) TargetMgr()->roundInteractiveCollision(Round(), true);
}

Shooter::ShootResult_Raycast Shooter::CastAimRay(Vec3 from, Vec3 dir) {
  ShootResult_Raycast ray;
  WithoutPenetrableTargets([&] { ray = roughlyGetTarget(from, dir); });
  // The ray was already turned by the wind, so both results are the same point, and the straight
  // line in NewShot includes the wind.
  ray.result_nowind = ray.result_wind;
  return ray;
}

// A hit in a common level flies at the weapon's own speed and a struck animal in a hunt at 100.
// Everything else, such as a miss in a common level, arrives practically at once.
float Shooter::FlightSpeed(const ShootResult_Raycast& ray) const {
  constexpr float kHuntSpeed = 100;
  if (ray.hited && LevelKind() == GlobalTypes::GameType::Common) return armCtrl->bulletSpeed;
  const bool strikesAnimal =
      LevelKind() == GlobalTypes::GameType::Animal && ray.tag == Ludra::GlobalConstans::AnimalTag;
  return strikesAnimal ? kHuntSpeed : kInstantSpeed;
}

// Fire sets ArrowSpeedFactor before this call, since the flight time is the distance divided by
// ArrowSpeed().
Shooter::Shot Shooter::NewShot(const ShootResult_Raycast& ray, Vec3 from, GlobalTypes::WeaponType weaponType) {
  using Qel::Data::CommonDefines;
  const Vec3 end = ray.result_nowind;
  const bool arches = !TargetMgr()->isInteractive(Round()) && ray.tag == Ludra::GlobalConstans::AnimalTag;
  const Shot data = ShootData::GetData(
      from, end, end, ControlPoint(from, end, arches), glm::distance(from, end) / mCurPlayer->ArrowSpeed(),
      CommonDefines::getMaterial(ray.tag), CommonDefines::getHitType(engine::LayerName(ray.layer)), Round());
  data->weaponId = mCurPlayer->Weapon()->id;
  data->weaponType = weaponType;
  data->multiRounds = mCurPlayer->maxRoundIndex > 0;
  return data;
}

// Everything up to the wait runs in the frame of the release, so what moves afterwards cannot
// change the result. Recording and showing it follow one frame later.
engine::Routine Shooter::Fire(Vec3 fireStartPos, GlobalTypes::WeaponType weaponType, PostFireCall postFire) {
  // Set before anything else, as it keeps a shotgun from being drawn again while this shot is
  // under way.
  bulletFlying = true;
  const ShootResult_Raycast ray = CastAimRay(fireStartPos, fireStartPos - eyeCamera->Object().Position());
  mCurPlayer->ArrowSpeedFactor = FlightSpeed(ray);
  const Shot data = NewShot(ray, fireStartPos, weaponType);
  ShotSweep sweep(data, TargetMgr(), IsShotgun(weaponType) ? kCoarseSteps : kFineSteps);
  while (!sweep.IsOver()) sweep.Step();
  mHitMonster = sweep.mHitMonster;
  s_alertList = sweep.alerted;

  co_await engine::NextFrame();
  Publish(data);
  postFire(data);
  // Must follow Publish, which moves fireDestPos to the last hit; the alarm spreads from there.
  TriggerAlert(*data, data->fireDestPos, data->getHited() ? HitType::Animal : HitType::None, 0);
}

void Shooter::Publish(const Shot& data) {
  constexpr float kMissSeconds = 0.0000001f;
  // The list gets one entry for each shot. 0 stands for a miss and for a first hit without a
  // target object.
  int firstTargetId = 0;
  if (data->getHited()) {
    EndAtLastHit(*data);
    if (const auto first = data->listResults.front()->targetObject) firstTargetId = first->m_shape->targetDataID;
  } else {
    mCurPlayer->ArrowSpeedFactor = kInstantSpeed;
    // A miss has nothing to wait for, so its time is tiny, though not zero.
    data->hitTime = data->totalTime = kMissSeconds;
  }
  BattleDataSource::Instance().hitTargetList.push_back(firstTargetId);
  mCurPlayer->SetCurShoot(data);
}

// Spreads the sweep over up to three frames. With 30 steps third is 11, and the routine pauses
// after the steps numbered 11 and 22, counted from 0. The shot is taken by value because the
// routine outlives the call that starts it.
engine::Routine Shooter::SweepOverFrames(Shot data, int steps, std::function<void()> afterFirstThird) {
  const int third = steps / 3 + 1;
  ShotSweep sweep(data, TargetMgr(), steps);
  for (int step = 0; !sweep.IsOver(); ++step) {
    sweep.Step();
    if (sweep.WasStopped()) {
      data->hitTime = data->getFinalHitTarget()->hitTime;
    } else if (step == third || step == 2 * third) {
      if (step == third && afterFirstThird) afterFirstThird();
      co_await engine::NextFrame();
    }
  }
  mHitMonster = sweep.mHitMonster;
}

// Fire calls this after Publish, so the animation finds the shot already recorded with the player.
void Shooter::PostFire(Shot data) {
  Start(BowShootAnim(data));
  if (!ContrastTest::fastShooting && HasRifle() && data->getHited()) TargetMgr()->PauseRoundAnim(Round());
}

engine::Routine Shooter::BowShootAnim(Shot data) {
  constexpr int kLooseFrames = 3;
  if (Go_Arrow) Go_Arrow->keepTrans();
  armCtrl->OnShootGo(*data);
  gunCamera->SetEnabled(true);  // The scope hid the weapon, and its flash and kick should be seen.
  if (data->weaponType != GlobalTypes::WeaponType::Machinegun) engine::Bus::Broadcast("SHOOT_GO", data);
  co_await engine::Frames(kLooseFrames);
  // The weapon is looked up again each frame, so the wait also ends if it is taken away. Without
  // one there is no wait.
  while (armCtrl->shooterWeapon && armCtrl->shooterWeapon->animatorState != corvane::AnimatorState::Fire) {
    co_await engine::NextFrame();
  }
  PlayBowAnimation(HasShotgun() && data->getHited() ? Bow_Anim::hit : Bow_Anim::shoot);
  while (!Go_Arrow) co_await engine::NextFrame();
  // The projectile may have come only now, since getNewArrow leaves Go_Arrow empty until the next
  // one arrives.
  Go_Arrow->restoreTrans();
  lookAtTarget(data);
}

void Shooter::lookAtTarget(const Shot& data) {
  // Holds on to one projectile, so the steps below act on the same one even if Go_Arrow changes
  // meanwhile.
  const engine::Ref<ArrowObject> arrow = Go_Arrow;
  if (const auto last = mCurPlayer->getFinalShoot()) {
    arrow->final_to = last->targetObject;
    arrow->targetPos = last->hitRealPos;
  }
  // The test for a hit must come first, because DeservesFollowCamera reads the last hit unchecked.
  const bool follows = data->getHited() && !mCurPlayer->HasTempWeapon() && DeservesFollowCamera(*data);
  if (follows) SwitchToFollowCamera();
  if (data->getHited() && !HasShotgun()) camTrack->PlayEffect();
  Launch(*arrow, data);
  camTrack->OnTrackEx(data, arrow->m_transHeader, TargetMgr(),
                      follows || (!HasShotgun() && !ContrastTest::fastShooting));
}

// A rifle depends on CheckDropTarget alone, and shotguns and machine guns are refused. For the
// rest, an obstacle can opt out through CameraFollow. Under fastShooting only the last projectile
// qualifies, such as CurArrow() 9 of 10, or a hit that brings the score up to the last star.
bool Shooter::DeservesFollowCamera(const ShootData& data) const {
  if (HasRifle()) return CheckDropTarget(data);
  if (HasShotgun() || HasMachineGun()) return false;
  const auto last = data.getFinalHitTarget();
  const auto controller = last->targetObject ? last->targetObject->targetCtrl : nullptr;
  if (controller && controller->TcType != TargetObject::ObstacleType::None && !controller->CameraFollow) return false;
  return !ContrastTest::fastShooting || mCurPlayer->CurArrow() + 1 == mCurPlayer->initedArrowCnt ||
         mCurPlayer->CurScore() + last->hitScore >= ScoreForLastStar();
}

void Shooter::Launch(ArrowObject& arrow, const Shot& data) {
  // Set before the flight begins, so the projectile has its effects when PlayArrowFlight runs.
  arrow.arrowFx = arrowFxMgr;
  arrow.PlayArrowFlight();
  arrow.Shoot(data, TargetMgr(), mCurPlayer->ArrowSpeed(), camTrack, mCurPlayer->tempWeaponType);
  arrowFxMgr->playArrowFx(ArrowState::fly, arrow.m_transHeader, data->fireDestPos);
}

// Only gathers the targets, replacing the earlier list; AlertBatch rouses them. Dead targets and
// those this shot hit are left out.
void Shooter::TriggerAlert(const ShootData& data, Vec3 position, HitType hitType, int round) {
  // The enum's number serves as a radius, scaled with this object.
  const float reach = Object().WorldScale().x * static_cast<float>(hitType);
  s_waitAlertList.clear();
  for (const engine::Ref<TargetObject>& target : TargetMgr()->GetRoundTargets(round)) {
    if (!target->targetCtrl || target->s_isDead || HasHitTargetObject(data, *target)) continue;
    const float distance = glm::distance(target->targetCtrl->Object().Position(), position);
    // Targets already alerted by the sweep qualify at any distance. For the rest the two radii are
    // added: a reach of 3 and a zone of 4 alert up to a distance of 7.
    if (std::ranges::count(s_alertList, target) > 0 || distance <= std::abs(reach) + AlertRadius(*target->targetCtrl)) {
      s_waitAlertList.push_back(target);
    }
  }
}

void Shooter::AlertBatch() {
  // The list is emptied before the first call, so a second run does nothing and Alert may cause
  // new entries without disturbing this loop.
  for (const auto& target : std::exchange(s_waitAlertList, {})) {
    if (target && target->normalBehavior) target->normalBehavior->Alert();
  }
}
