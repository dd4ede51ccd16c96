#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/tables/target_rows.h"
#include "game/targets/animals/animal_types.h"
#include "game/targets/model/animation_player.h"

namespace engine {
class Animator;
class RigidBody;
}  // namespace engine

class LandingSpot;
class LevelFlockController;

/// How a bird behaves: it flaps, glides and dives after its group, sits on a perch that calls it, and falls when shot.
class BirdAnimatorController : public AnimationPlayer {
 public:
  enum class BirdInitState { Fly, Stand };

  /// Joins `levelFlock`, once. A standing bird stays hidden until a perch shows it or the flock sends it flying.
  void InitBird(int birdState, const corvane::BirdInfoDefine& birdData);
  float death(Result sr, Shot data) override;
  void Verify() override;

  /// Picks another waypoint and manner of flight after that many seconds.
  void Wander(float delay);
  /// Sets this trigger alone.
  void PlayAnimation(std::string_view animName);
  void PauseBirdAnimation();
  void RecoverBirdAnimation();

  // What perches ask of it.
  void BeginLanding(engine::Ref<LandingSpot> landingSpot);
  void SetWayPoint(engine::Vec3 pos) { wayPoint = pos; }
  void CaculateTargetLandSpeed_min() { targetSpeed = landSpeedDownRate * minSpeed; }
  void CaculateTargetLandSpeed_max() { targetSpeed = landSpeedDownRate * maxSpeed; }
  void CaculateLandDamping() { damping = landDamping; }
  void StopMoveAndTryLand() { birdMove = false; }
  /// Appears on a perch, where it stays until it is scared off.
  void InitialStand(engine::Vec3 pos);
  /// Folds its wings. One that was called to the perch leaves again after `maxTingLiuTime`.
  void StandAtSpot();
  void ReleaseSpotBird();
  /// A hidden bird takes to the air.
  void ReliveToFly();

  bool IsDead() const { return dead; }
  bool IsPaused() const { return pause; }
  bool IsMove() const { return birdMove && !landing; }
  bool IsNotDivedFly() const { return !landing && !dived; }
  bool IsStandHiddenBird() const { return !Object().IsActive() && landing && !birdMove; }
  bool IsStandBirdNoSpot() const;
  /// The id of its target row.
  int GetBirdID() const;

  engine::Ref<LevelFlockController> levelFlock;
  /// From a perch to the bird that sits on it.
  engine::Vec3 landingPosOffset;
  /// How sharply it turns towards its waypoint.
  float damping = 0;
  float speed = 0;
  int groupIndex = 0;
  std::string flyInSkySound;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  ENGINE_COMPONENT(BirdAnimatorController, animator, rbArray, landingPosOffset, flatFly, flatSoar, maxTingLiuTime);

  void ReadRow(const corvane::BirdInfoDefine& row);
  void LoadEffectAndSound();
  void RandomFlyOrGlide();

  void SkipFramesWhileIdle();
  void SetRandomMode();
  void Fly();
  void Glide();
  void Dive();
  void ModifyAnimationSpeed();
  void SetAnimationSpeed(float value);

  // Steering.
  void GlideTimeLimit(float seconds);
  void CheckForDistanceToWaypoint(float seconds);
  void RotationBasedOnWaypointOrAvoidance(float seconds);
  void LimitRotationOfModel(float seconds);
  void DistributionMove();

  void InitialRotate();
  /// Its time on the perch is over.
  void QuGan();

  void SetLimp(bool limp);
  void Fall(engine::Vec3 hitNormal);
  void FallInWater(OnRegion region);
  void Disappear();

  engine::Ref<engine::Animator> animator;
  /// The first takes the shot's push.
  std::vector<engine::Ref<engine::RigidBody>> rbArray;
  /// Whether the model stays level while it climbs, flapping and gliding.
  bool flatFly = true, flatSoar = true;
  float maxTingLiuTime = 1;

  float minAnimationSpeed = 0.8f, maxAnimationSpeed = 1;
  float minSpeed = 12, maxSpeed = 16;
  float minDamping = 1, maxDamping = 2;
  /// How far a dive goes below the waypoint, and so the least height for one.
  float diveValue = 7;
  float diveFrequency = 0.2f;
  /// 0 or less has no limit.
  float glideMaxTime = 2;
  float glideFrequency = 0.5f;
  float landSpeedDownRate = 0.5f, landDamping = 5;
  float deadPower = 0, deadUp = 0;
  std::string featherEffect, deadSound;

  bool inited = false;
  bool pause = false;
  /// On its way to a perch, on one, or waiting for one.
  bool landing = false;
  /// Whether it moves by itself.
  bool birdMove = true;
  bool dived = true;
  bool glide = false;
  bool dead = false;
  engine::Vec3 wayPoint;
  float targetSpeed = 0;
  float glideTimer = 0;
  /// Widens the arrival radius, so that it cannot circle a waypoint for ever.
  float stuckCounter = 0;
  float beforePauseAnimSpeed = 0;
  /// The way that it goes in each frame until it steers again.
  engine::Vec3 s_offset;
  engine::Ref<LandingSpot> s_landingSpot1;
  /// Its departure from that perch.
  engine::RoutineHandle s_deltaCoro;
  std::vector<engine::RoutineHandle> modeChanges;
  /// The fall and the removal after a death.
  engine::RoutineHandle fall, cor;
};
