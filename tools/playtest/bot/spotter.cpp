/*
 * Chooses where to shoot by simulating shots. Choose asks BestMarkOn about each target; that tries
 * spots on its zones, TryOut sweeps a line of fire into a `ShootData`, and Worth turns the hits
 * into one number. WorthOfFiring and WouldMiss put the weapon's present aim through the same
 * sweep, so a planned shot and an actual aim are judged alike. Wants decides throughout which
 * targets count.
 */
#include "tools/playtest/bot/spotter.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/battle/aiming/aim_controller.h"
#include "game/battle/records/player_info.h"
#include "game/battle/records/shoot_data.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/shooter/shot_sweep.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/target_rows.h"
#include "game/targets/conditions/condition_manager.h"
#include "game/targets/model/target_manager.h"

namespace playtest {

using engine::Vec3;

namespace {

/// Where in a zone to try, as shares of its size from its middle.
const Vec3 kTrialSpots[] = {{0, 0, 0},     {0, 0.3f, 0},     {-0.3f, 0, 0},  {0.3f, 0, 0},
                            {0, -0.3f, 0}, {-0.3f, 0.3f, 0}, {0.3f, 0.3f, 0}};

// Used both for the rays and for the choice of zones, so a zone that a ray would pass over is not
// offered as a mark either.
engine::LayerMask SolidLayers() { return ~engine::LayerMask::Of({"JinJie", "JvJiao", "NavMesh"}); }

bool MustBeSpared(const TargetObject& target) {
  using enum TargetObject::ObstacleType;
  const auto type = target.TcType();
  return type == Woman || type == Bee || type == CSObstacle ||
         target.targetCtrl->promptType == corvane::TargetController::TargetPromptType::ForbidAttack;
}

/// Whether killing the target brings the level's task on; in any place, unless one is given.
bool ServesTask(const TargetObject& target, std::optional<Location> place = {}) {
  // Without a usable task or any kill conditions, every target serves. Otherwise one unfinished
  // condition must accept the type, and a condition whose place is None accepts a hit anywhere.
  const auto& task = ConditionManager::Instance();
  const auto kills = task.GetKillConditions();
  if (!task.isCanUse || kills.empty()) return true;
  return std::ranges::any_of(kills, [&](const auto& kill) {
    const bool placeFits = !place || kill->location == Location::None || kill->location == *place;
    return !kill->IsOver() && kill->Accepts(target.m_targetData->Type) && placeFits;
  });
}

}  // namespace

bool Spotter::IsStanding(const TargetObject& target) {
  return !target.s_isDead && target.targetCtrl && target.m_objShape && target.m_objShape->IsActiveInScene();
}

bool Spotter::Mark::IsThere() const { return anchor && target && IsStanding(*target); }

// `hasOnly` is kept apart from `only`, so that a reference which later turns up empty cannot make
// this a spotter that wants every target.
Spotter::Spotter(engine::Ref<Shooter> weapon, engine::Ref<TargetObject> only)
    : weapon(weapon), only(only), hasOnly(only) {}

bool Spotter::Wants(const TargetObject& target) const {
  // Comes first because MustBeSpared reads through `targetCtrl`, which IsStanding has checked.
  if (!IsStanding(target)) return false;
  return hasOnly ? only == &target : target.isRealTarget && !MustBeSpared(target) && ServesTask(target);
}

std::optional<Spotter::Mark> Spotter::Choose(engine::Ref<TargetObject> preferred) const {
  // A target this many degrees away must be worth double.
  constexpr float kDoublingTurn = 25;
  if (const auto mark = preferred ? BestMarkOn(preferred) : std::nullopt) return mark;

  const engine::Ray sight = weapon->SightLine();
  std::optional<Mark> best;
  float bestAppeal = 0;
  for (const auto& target : weapon->TargetMgr()->GetRoundTargets(weapon->mCurPlayer->curRound)) {
    const auto mark = BestMarkOn(target);
    if (!mark) continue;
    const float turn = engine::Angle(sight.direction, mark->Position() - sight.origin);
    // A mark worth 10 that needs a turn of 25 degrees has an appeal of 5, the same as one worth 5
    // straight ahead. On a tie the earlier target stays.
    const float appeal = mark->worth / (1 + turn / kDoublingTurn);
    if (appeal > bestAppeal) std::tie(best, bestAppeal) = std::pair(mark, appeal);
  }
  return best;
}

std::optional<Spotter::Mark> Spotter::BestMarkOn(engine::Ref<TargetObject> target) const {
  if (!Wants(*target)) return {};
  const Vec3 eye = weapon->eyeCamera->Object().Position();
  // The length of the sight line's direction serves as the distance from the eye at which a trial
  // shot starts.
  const float muzzle = glm::length(weapon->SightLine().direction);
  std::optional<Mark> best;
  for (const auto& zone : target->targetCtrl->colliders) {
    if (!zone.collider || !zone.collider->IsRunning() || !SolidLayers().Has(zone.collider->Object().Layer())) continue;
    const engine::Bounds bounds = zone.collider->WorldBounds();
    for (const Vec3& spot : kTrialSpots) {
      // The shares apply to each axis of the world bounds: on a zone 2 high, 0.3 lies 0.6 above
      // the middle. All of them are under a half, so the point stays inside the bounds.
      const Vec3 point = bounds.Center() + bounds.Size() * spot;
      const Vec3 direction = engine::Normalized(point - eye);
      if (!weapon->aimCtrl->CanFace(direction)) continue;
      const auto shot = TryOut({eye + direction * muzzle, direction});
      const auto hit = std::ranges::find(shot->listResults, target, &ShootResult::targetObject);
      // The sweep may meet something else first, and a spot counts only if this target is among
      // the results.
      if (hit == shot->listResults.end()) continue;
      const int worth = Worth(*shot);
      engine::SceneObject& anchor = zone.collider->Object();
      // Comparing with 0 when there is no best yet keeps out worthless and ruinous shots. The
      // point is stored in the zone's own space, so the mark follows as the target moves.
      if (worth > (best ? best->worth : 0)) best = Mark{target, &anchor, anchor.PointToLocal(point), worth};
      if (worth > 0 && (*hit)->hitScore >= zone.score) break;
    }
  }
  return best;
}

bool Spotter::WouldMiss() const { return !ShotFiredNow()->getHited(); }

std::shared_ptr<ShootData> Spotter::ShotFiredNow() const {
  const engine::Ray sight = weapon->SightLine();
  // The wind is added before normalizing, as TriggerFinger::Miss does. On a direction already cut
  // to unit length, the same wind would bend the shot by a different angle.
  return TryOut({sight.origin, engine::Normalized(sight.direction + weapon->Wind())});
}

std::shared_ptr<ShootData> Spotter::TryOut(engine::Ray line) const {
  const PlayerInfo& player = *weapon->mCurPlayer;
  const bool spreads = IsShotgun(player.weaponType());
  float length = spreads ? Shooter::kLongRange : Shooter::kRange;
  // Looks for the first thing that stops the shot, passing over targets that let it through. If
  // there is none, the full range stands. In an animal hunt the line goes on a little past the
  // hit.
  for (const engine::Hit& hit : engine::Physics::RaycastAll(line, length, SolidLayers())) {
    const auto target = weapon->TargetMgr()->foundTarget(player.curRound, hit.collider);
    if (target && !target->IsStopArrowMoving()) continue;
    const bool isHunt = GlobalDataSource::Instance().gameType == GlobalTypes::GameType::Animal;
    length = hit.distance + (isHunt ? Shooter::kHuntDepth : 0);
    break;
  }
  const Vec3 end = line.At(length);
  const auto shot = ShootData::GetData(line.origin, end, end, end, 1, {}, {}, player.curRound);
  shot->weaponType = player.weaponType();
  // A ray meets the same things in one step as in many.
  ShotSweep sweep(shot, weapon->TargetMgr(), spreads ? Shooter::kCoarseSteps : 1);
  while (!sweep.IsOver()) sweep.Step();
  return shot;
}

int Spotter::Worth(const ShootData& shot) const {
  constexpr int kRuinous = -1;
  int worth = 0;
  for (const auto& result : shot.listResults) {
    const TargetObject& target = *result->targetObject;
    // Asked before MustBeSpared, so a target named as the only one scores even if it would
    // otherwise be spared.
    if (Wants(target)) {
      // A hit that scores 0 still counts as 1, so hits of 5 and 0 are worth 6. One spared target
      // on the line makes the whole shot -1.
      if (hasOnly || ServesTask(target, result->location)) worth += std::max(result->hitScore, 1);
    } else if (MustBeSpared(target)) {
      return kRuinous;
    }
  }
  return worth;
}

}  // namespace playtest
