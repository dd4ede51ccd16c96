/*
 * Builds the records of a shot and of its hits, and answers what kind of target was hit. A new
 * shot has no results; they are added in flight order, and `anaylise` runs after the last one. The
 * queries look each target up in the target manager under the shot's round, so the answer depends
 * on what the manager can still find.
 */
#include "game/battle/records/shoot_data.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/targets/breakable/exploding_fruit.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"

namespace {

// Gives the earliest match in flight order. A result whose target is no longer found is skipped,
// not treated as a match.
template <class Predicate>
std::shared_ptr<ShootResult> FirstHitOn(const ShootData& shot, Predicate matches) {
  const std::shared_ptr<TargetManager> targets = TargetManager::Instance();
  for (const std::shared_ptr<ShootResult>& result : shot.listResults) {
    const engine::Ref<TargetObject> target = targets->foundTarget(shot.round, result->hitCollider);
    if (target && matches(*target)) return result;
  }
  return nullptr;
}

}  // namespace

// The local hit point is worked out from the collider's pose at the time of this call, so it
// should be made before the target moves on. Without a collider it stays a default vector.
// `realHitForPistol`, `targetObject` and `hitRatio` keep their defaults for the caller to fill in.
std::shared_ptr<ShootResult> ShootResult::GetData(int target_id, engine::Vec3 hit_normal, engine::Vec3 hit_real_pos,
                                                  float hit_time, int hit_score_index, int score,
                                                  engine::Ref<engine::Collider> collider, engine::Vec2 hitDirection,
                                                  Location location) {
  return std::make_shared<ShootResult>(
      ShootResult{.id = target_id,
                  .hitNormal = hit_normal,
                  .hitRealPos = hit_real_pos,
                  .hitRelPos = collider ? collider->Object().PointToLocal(hit_real_pos) : engine::Vec3(),
                  .hitTime = hit_time,
                  .hitScoreIndex = hit_score_index,
                  .hitScore = score,
                  .hitCollider = collider,
                  .hitDirection = hitDirection,
                  .location = location});
}

std::shared_ptr<ShootData> ShootData::GetData(engine::Vec3 fire_pos, engine::Vec3 fire_direct_dest_pos,
                                              engine::Vec3 fire_dest_pos, engine::Vec3 mid_pos, float end_time,
                                              EnvMaterials hit_mat, HitObjectType type, int hit_round) {
  // `hitTime` and `totalTime` both start as the end time. Designated initializers must follow the
  // order in which the fields are declared, so moving a field in the struct means moving it here.
  return std::make_shared<ShootData>(ShootData{.hitTime = end_time,
                                               .totalTime = end_time,
                                               .round = hit_round,
                                               .firePos = fire_pos,
                                               .fireDirectDestPos = fire_direct_dest_pos,
                                               .fireDestPos = fire_dest_pos,
                                               .controlPos = mid_pos,
                                               .targetMat = hit_mat,
                                               .targetType = type});
}

// This is the first obstacle on the way, which need not be the last hit that `getFinalHitTarget`
// returns.
std::shared_ptr<ShootResult> ShootData::GetObstacleHitTarget() const {
  return FirstHitOn(
      *this, [](const TargetObject& target) { return target.TcType() == TargetObject::ObstacleType::CSObstacle; });
}

// Gives the result itself, not a yes or no: the first hit on one of the four hostile types, even
// if other targets were hit before it.
std::shared_ptr<ShootResult> ShootData::IsHitEnemy() const {
  return FirstHitOn(*this, [](const TargetObject& target) {
    using enum GlobalTypes::MonsterType;
    const GlobalTypes::MonsterType type = target.monsterType();
    return type == Enemy || type == Boss || type == Zombie || type == ZombieBoss;
  });
}

// Looks targets up by id instead of by collider. The flag is worked out afresh on each call, and a
// shot without results clears it.
void ShootData::anaylise(TargetManager& targetMgr) {
  isFriutHitted = std::ranges::any_of(listResults, [&](const std::shared_ptr<ShootResult>& result) {
    const engine::Ref<TargetObject> target = targetMgr.FindObject(round, result->id);
    return target && target->BehaviourAs<ExplodingFruit>();
  });
}
