#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/data/tables/target_rows.h"

class BirdAnimatorController;

/// Keeps a level's birds together in groups, each of which follows a centre that jumps about the fly area.
class LevelFlockController : public engine::Component {
 public:
  /// Whether the centres scatter over the whole area, or alternate between its two ends along z or x.
  enum class RandomPosType { None, LeftRight, FrontBack };
  using Bird = engine::Ref<BirdAnimatorController>;

  static constexpr std::string_view Anim_Fly = "Fly";
  static constexpr std::string_view Anim_Glide = "Glide";
  static constexpr std::string_view Anim_GroundDead = "GroundDead";
  static constexpr std::string_view Anim_Landing = "Landing";
  /// Birds steer on one frame in so many.
  static constexpr int updateDivisor = 3;

  void InitFlock(const corvane::BirdFlockDefine& flockData, int birdCount);
  /// Puts the bird on a take-off position and returns its group. A bird too many starts another group.
  int AddBird(Bird bird);
  void RemoveBird(Bird bird);
  int activeChildren() const { return static_cast<int>(roamers.size()); }

  // Where to fly. A group that does not exist gives the zero vector.
  engine::Vec3 FindWaypoint(int groupIndex) const;
  engine::Vec3 GetPosBuffer(int groupIndex) const;
  /// Moves the group's centre, and may send its birds after it.
  void SetFlockRandomPosition(int groupIndex);
  void SetAllFlockRandomPos();
  /// How near a waypoint or centre counts as there.
  float GetSpawnWidth() const { return spawnSphere.x; }
  bool IsSteeringFrame() const { return updateCounter == 1; }

  // For perches. A `birdID` names a target row; 0 stands for any, and a negative one for none.
  Bird GetNearestBird(engine::Vec3 spotPos, float minDistance, float maxDistance, bool onlyAbove, bool takeClosest,
                      int birdID) const;
  Bird GetStandBirdByID(int birdID) const;
  /// Sends the perching birds that got no perch into the air.
  void ReleaseNoStandBird();

  /// The squared distance.
  static float GetDistance(engine::Vec3 a, engine::Vec3 b) { return glm::dot(a - b, a - b); }
  static bool CheckDistance(engine::Vec3 a, engine::Vec3 b, float distance) {
    return GetDistance(a, b) < distance * distance;
  }

  /// The living birds, in the order in which they joined.
  std::vector<Bird> roamers;
  /// The time step of a steering frame.
  float newDelta = 0;

 protected:
  void OnFrame() override;

 private:
  ENGINE_COMPONENT(LevelFlockController);

  enum Anchor { kMiddle, kMinusSide, kPlusSide };
  struct Group {
    engine::Vec3 centre;
    Anchor anchor = kMiddle;
  };

  static constexpr float forcedRandomDelay = 0.1f;

  bool HasGroup(int groupIndex) const { return groupIndex >= 0 && groupIndex < std::ssize(groups); }
  void CaculateRandomPos(engine::Vec3 startPosOffset, float randomSphereRatio);
  void RandomPosition(int groupIndex);
  engine::Routine RepositionEvery(float seconds);
  void CheckFlightSound();
  /// The call of one bird, drawn at random; empty if that one is not flying.
  std::string PickFlyBird() const;

  /// Half extents: of a group's waypoints around its centre, and of the centre around its anchor.
  engine::Vec3 spawnSphere{3}, positionSphere{25};
  std::array<engine::Vec3, 3> randomPosArray;
  RandomPosType spawnPosType = RandomPosType::None;
  bool forceChildWaypoints = true;
  int birdNumInGroup = 1;
  std::vector<Group> groups;
  std::vector<engine::Vec3> birdBirthPos;
  int updateCounter = 0;

  float checkSoundMinTime = 10, checkSoundMaxTime = 15;
  float checkSoundTime = 1;
  double updateBirdSoundTime = 0;
  /// Checks in a row that found no flying bird.
  int checkBirdSoundCount = 0;
};
