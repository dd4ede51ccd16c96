#pragma once

#include <memory>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/base/math.h"
#include "game/battle/records/battle_enums.h"
#include "game/battle/records/location.h"
#include "game/core/common_defines.h"

namespace engine {
class Collider;
}

class TargetManager;
class TargetObject;

/// One target that a shot hit.
struct ShootResult {
  /// The `hitScore` of a miss.
  static constexpr int kMiss = -1;

  static std::shared_ptr<ShootResult> GetData(int target_id, engine::Vec3 hit_normal, engine::Vec3 hit_real_pos,
                                              float hit_time, int hit_score_index, int score,
                                              engine::Ref<engine::Collider> collider, engine::Vec2 hitDirection = {},
                                              Location location = Location::None);

  /// Whether a pistol's hit took effect; only those count towards its score.
  bool realHitForPistol = false;
  /// The id of the target's shape object.
  int id = 0;
  engine::Vec3 hitNormal;
  /// The hit point in the world, and in the collider's own frame.
  engine::Vec3 hitRealPos;
  engine::Vec3 hitRelPos;
  /// Seconds from the release.
  float hitTime = 0;
  int hitScoreIndex = 0;
  int hitScore = 0;
  engine::Ref<engine::Collider> hitCollider;
  engine::Vec2 hitDirection;
  engine::Ref<TargetObject> targetObject;
  /// Above 1, a hit on an animal is perfect.
  float hitRatio = 0;
  Location location = Location::None;
};

/// One shot, decided in the frame of its release and then replayed by the projectile and the camera.
struct ShootData {
  static std::shared_ptr<ShootData> GetData(engine::Vec3 fire_pos, engine::Vec3 fire_direct_dest_pos,
                                            engine::Vec3 fire_dest_pos, engine::Vec3 mid_pos, float end_time,
                                            EnvMaterials hit_mat, HitObjectType type, int hit_round);

  bool getHited() const { return !listResults.empty(); }
  /// These three give null when there is no such result.
  std::shared_ptr<ShootResult> getFinalHitTarget() const { return getHited() ? listResults.back() : nullptr; }
  std::shared_ptr<ShootResult> GetObstacleHitTarget() const;
  std::shared_ptr<ShootResult> IsHitEnemy() const;
  /// Works out `isFriutHitted`, once the results are complete.
  void anaylise(TargetManager& targetMgr);

  float hitTime = 0;
  float totalTime = 0;
  int round = 0;
  engine::Vec3 firePos;
  /// The end of the aim ray as it was first cast.
  engine::Vec3 fireDirectDestPos;
  /// Where the flight ends.
  engine::Vec3 fireDestPos;
  /// The middle point of the follow camera's track.
  engine::Vec3 controlPos;
  /// What the flight ended on.
  EnvMaterials targetMat = EnvMaterials::None;
  HitObjectType targetType = HitObjectType::None;
  engine::Ref<engine::Collider> collider;
  /// Whether it passed through a target, and whether one stopped it.
  bool containPenetrative = false;
  bool containUnPenetrative = false;
  TrackDis_Status shortDis = TrackDis_Status::None;
  int weaponId = 0;
  GlobalTypes::WeaponType weaponType = GlobalTypes::WeaponType::Riflt;
  bool isCrit = false;
  bool isDodge = false;
  int hitDamage = 0;
  int baseDamage = 0;
  float hitCrit = 0;
  float hitAccuracy = 0;
  /// Whether the level has several waves.
  bool multiRounds = false;
  /// In flight order.
  std::vector<std::shared_ptr<ShootResult>> listResults;
  bool isFriutHitted = false;
};
