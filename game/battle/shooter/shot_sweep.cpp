/*
 * Follows a shot leg by leg, casts a ray or a widening capsule along each leg, and turns the hits
 * into results in the shot's record. Step builds a leg and CheckValidCollision casts it, then
 * hands the sorted hits to the rule for a hunt or for a range. Both rules share listResults, so a
 * target met on several legs keeps a single entry there. A solid target sets stopped, which ends
 * the walk through IsOver.
 */
#include "game/battle/shooter/shot_sweep.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "game/battle/records/shoot_data.h"
#include "game/data/attributes/cache_data_class.h"
#include "game/data/save/player.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/game_predata.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/targets/zones/target_controller.h"

using engine::Hit;
using engine::Vec3;

namespace {

/// The side from which a shot strikes an animal: y runs from -1 head-on to 1 from behind, and x tells the flank.
engine::Vec2 StrikeDirection(Vec3 shot, Vec3 facing) {
  const float turn = engine::Angle(shot, facing) / 180;
  // The sign comes from the cross product on the ground plane. A shot along +x at an animal facing
  // +z gives 1, so side is -1; with a turn of 0.5 the result is (-0.5, 0), a pure broadside.
  const float side = shot.x * facing.z - shot.z * facing.x < 0 ? 1.0f : -1.0f;
  return {side * (1 - turn), 1 - 2 * turn};
}

}  // namespace

// The total time is read once, here, so it must be in the record already. The number of steps has
// to be positive: Step divides by it, and IsOver waits for the count to reach it.
ShotSweep::ShotSweep(std::shared_ptr<ShootData> shot, engine::Ref<TargetManager> targets, int steps)
    : shot(shot),
      targets(targets),
      isHunt(GlobalDataSource::Instance().IsHunt()),
      flightSeconds(shot->totalTime),
      steps(steps) {}

void ShotSweep::Step() {
  // The last leg reaches a little further, so that the surface at the flight's end is met.
  constexpr float kOverreach = 1.01f;
  const auto pointAfter = [&](int step) {
    return engine::Lerp(shot->firePos, shot->fireDirectDestPos, static_cast<float>(step) / steps);
  };
  const float seconds = flightSeconds / steps;
  // Read before the counter goes up, so that it belongs to the start of the leg. With 10 steps
  // over 2 s, the fourth leg starts at 0.6 s and covers the path from 0.3 to 0.4.
  const float startTime = seconds * stepsDone;
  const Vec3 from = pointAfter(stepsDone);
  Vec3 to = pointAfter(++stepsDone);
  const Vec3 direction = engine::Normalized(to - from);
  // A leg without length has no direction, and NewResult would divide by its length. The step is
  // already counted, so the walk still comes to its end.
  if (direction == Vec3()) return;
  if (stepsDone == steps) to += direction * kOverreach;
  stopped = CheckValidCollision({from, to, direction, glm::distance(from, to), startTime, seconds});
}

bool ShotSweep::CheckValidCollision(const Leg& leg) {
  const std::vector<Hit> hits = Cast(leg);
  if (hits.empty()) return false;
  const bool stops = isHunt ? RecordBestZones(leg, hits) : RecordFirstZones(leg, hits);
  shot->anaylise(*targets);
  return stops;
}

std::vector<Hit> ShotSweep::Cast(const Leg& leg) const {
  constexpr size_t kMostHits = 30;
  // The width is taken at the far end of the leg, so the legs together form a stepped cone. A
  // spread of 0.02 gives a radius of 1 on a leg that ends 50 from the muzzle.
  const float radius = SpreadPerMetre() * glm::distance(leg.to, shot->firePos);
  std::vector<Hit> hits = radius > 0
                              ? engine::Physics::SweepCapsule(leg.from, leg.to, radius, leg.direction, leg.length)
                              : engine::Physics::RaycastAll({leg.from, leg.direction}, leg.length);
  // Both recording rules rely on meeting the nearest hit first. Sorting must also come before the
  // cut, or near hits could be dropped in favour of far ones.
  std::ranges::stable_sort(hits, {}, [&](const Hit& hit) { return glm::distance(hit.point, leg.from); });
  if (hits.size() > kMostHits) hits.resize(kMostHits);
  return hits;
}

// Zero makes Cast use a plain ray. A hunt spreads whatever IsShotgun accepts, a range only the
// Shotgun type itself.
float ShotSweep::SpreadPerMetre() const {
  const bool spreads = isHunt ? IsShotgun(shot->weaponType) : shot->weaponType == GlobalTypes::WeaponType::Shotgun;
  if (!spreads) return 0;
  const float spread = GamePredata::Instance().ShotgunRange * corvane::Player::Instance().ShotgunRangeRatio();
  return isHunt ? spread * corvane::CacheDataClass::GetShotgunFireRangeMagnification() : spread;
}

bool ShotSweep::RecordFirstZones(const Leg& leg, const std::vector<Hit>& hits) {
  for (const Hit& hit : hits) {
    const engine::Ref<TargetObject> target = targets->foundTarget(shot->round, hit.collider);
    mHitMonster = static_cast<bool>(target);
    // What is not a target is passed over and does not end the flight.
    if (!target) continue;
    shot->collider = hit.collider;
    // A target that has a result, from this leg or an earlier one, keeps it, so its first zone
    // stands.
    if (!target->targetCtrl || ResultFor(*target)) continue;

    shot->listResults.push_back(NewResult(leg, hit, target));
    shot->shortDis = TrackDis_Status{target->distanceLimist()};
    if (target->IsStopArrowMoving()) return shot->containUnPenetrative = true;
    shot->containPenetrative = true;
  }
  return false;
}

// Gathers one result for each run of hits on the same animal, then merges them into the record.
// Hits A 5, A 9, B 7 leave A 9 and B 7 if A lets shots through. If A is solid, B is dropped and
// the flight stops.
bool ShotSweep::RecordBestZones(const Leg& leg, const std::vector<Hit>& hits) {
  std::vector<Result> found;
  bool stops = false;
  for (const Hit& hit : hits) {
    const engine::Ref<TargetObject> target = AnimalStruckBy(hit);
    if (!target) continue;
    const Result result = NewResult(leg, hit, target);
    result->location = target->targetCtrl->GetLocation(hit.collider);
    result->hitDirection = StrikeDirection(leg.direction, target->targetCtrl->Object().Forward());

    if (found.empty()) {
      found.push_back(result);
    } else if (Result& best = found.back(); best->targetObject == target) {
      if (best->hitScore < result->hitScore) best = result;
    } else if (best->targetObject->IsStopArrowMoving()) {
      stops = shot->containUnPenetrative = true;
      break;
    } else {
      shot->containPenetrative = true;
      found.push_back(result);
    }
  }
  // The legs are laid out along fireDirectDestPos, so moving this point does not bend the rest of
  // the flight.
  if (!found.empty()) shot->fireDestPos = found.back()->hitRealPos;
  // Merge has to stand first: with stops in front, a stopped leg would skip it and lose its
  // results.
  return Merge(found) || stops;
}

engine::Ref<TargetObject> ShotSweep::AnimalStruckBy(const Hit& hit) {
  const engine::Ref<TargetObject> target = targets->foundTarget(shot->round, hit.collider);
  if (!target || target->s_isDead) {
    mHitMonster = false;
    return nullptr;
  }
  const int layer = hit.collider->Object().Layer();
  if (layer == engine::LayerNamed("JinJie")) {
    // Crossing this layer is noted but is no hit. A target can be listed more than once, as
    // further colliders or legs add it again.
    alerted.push_back(target);
    return nullptr;
  }
  if (layer == engine::LayerNamed("JvJiao")) return nullptr;
  mHitMonster = true;
  shot->collider = hit.collider;
  // Callers use targetCtrl without a test of their own, so a target that lacks one is held back
  // here.
  return target->targetCtrl ? target : nullptr;
}

bool ShotSweep::Merge(const std::vector<Result>& found) {
  for (const Result& result : found) {
    if (Result* earlier = ResultFor(*result->targetObject)) {
      if ((*earlier)->hitScore < result->hitScore) *earlier = result;
    } else if (shot->getHited() && shot->getFinalHitTarget()->targetObject->IsStopArrowMoving()) {
      return shot->containUnPenetrative = true;
    } else {
      shot->listResults.push_back(result);
    }
  }
  return false;
}

// Points at the entry in listResults itself, so that Merge can replace it in place. Use it before
// the list changes.
ShotSweep::Result* ShotSweep::ResultFor(const TargetObject& target) const {
  const auto found = std::ranges::find(shot->listResults, target.ID(), &ShootResult::id);
  return found == shot->listResults.end() ? nullptr : &*found;
}

ShotSweep::Result ShotSweep::NewResult(const Leg& leg, const Hit& hit, engine::Ref<TargetObject> target) {
  constexpr int kNoScoreIndex = -1;
  // The time is shared out by distance. A hit 5 along a leg of length 20 that starts at 0.6 s and
  // lasts 0.2 s comes at 0.65 s.
  const float time = leg.startTime + glm::distance(hit.point, leg.from) / leg.length * leg.seconds;
  const Result result = ShootResult::GetData(target->ID(), leg.direction, hit.point, time, kNoScoreIndex,
                                             target->targetCtrl->GetScore(hit.collider), hit.collider);
  result->targetObject = target;
  return result;
}

void ShotSweep::RaySupplement(engine::Ray ray) {
  constexpr float kRange = 100;
  constexpr int kSupplementLayer = 28;
  const auto hit = engine::Physics::Raycast(ray, kRange, engine::LayerMask::Only(kSupplementLayer));
  const auto target = hit ? targets->foundTarget(shot->round, hit->collider) : nullptr;
  if (!target || target->s_isDead || !target->targetCtrl) return;
  // A leg of zero seconds gives the result the time at which the flight ends, wherever along the
  // ray the hit lies.
  const Result result = NewResult({ray.origin, hit->point, ray.direction, kRange, shot->totalTime, 0}, *hit, target);
  result->location = target->targetCtrl->GetLocation(hit->collider);
  result->hitDirection = ray.direction;
  shot->listResults.push_back(result);
}
