#pragma once

#include <map>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace engine {
class NavAgent;
}

class AimController;
class BattleRoomDoorCtrl;
class TargetObject;

/// A point of a room's path network.
class PathPointInfo : public engine::Component {
 public:
  engine::Vec3 postion() const { return Object().Position(); }

 private:
  ENGINE_COMPONENT(PathPointInfo);
};

/// One way through a room: the points that a monster walks from its door, and the points that it attacks from.
class EnemyPathfinding : public engine::Component {
 public:
  using Points = std::vector<engine::Ref<PathPointInfo>>;

  const Points& GetAllPoints() const { return waypoints; }
  const Points& GetAttackPoints() const { return attackPoints; }
  /// How long the door of this path stays open for monsters of that round.
  void AddMoveTime(int round, float times) { mMoveEnemyTime[round] = times; }
  float GetMoveTime(int round) const;

  /// 0 or less is no type.
  int pathType = 0;
  Points attackPoints;
  Points waypoints;
  engine::Ref<BattleRoomDoorCtrl> roomDoor;

 private:
  ENGINE_COMPONENT(EnemyPathfinding, pathType, attackPoints, waypoints, roomDoor);

  std::map<int, float> mMoveEnemyTime;
};

/// Walks a room's monster over the navigation mesh: through its door, along its path, and on to the points from which
/// it attacks.
class EnemyController : public engine::Component {
 public:
  static constexpr float minDistance = 4;

  void Init(engine::Ref<TargetObject> targetObject, int round);
  void MonsterActive();
  /// Puts a box or a blast monster at the start of its path, where it stays.
  void BoxActive();
  void SetTrackTarget(engine::Vec3 endPos, bool play);
  void ResumePathfinding(bool play, float speed);
  void StopPathfinding();
  /// Stops for half a second; a positive `interrupt` freezes the animation too.
  void PauseMoving(int interrupt);
  void ResetMoveSpeed(float speed);
  void OnDie();
  /// Another attack point than the present one.
  int RandomNextPoint() const;
  engine::Routine FaceToPlayer();

  int maxIndex() const { return static_cast<int>(mPathPoints.size()) - 1; }
  const EnemyPathfinding::Points& PathPointList() const { return mPathPoints; }
  bool IsMoving() const;
  engine::Ref<EnemyPathfinding> Path() const { return mPath; }
  /// Whether it has walked its path and goes from one attack point to the next.
  bool IsAttacking() const { return enterAttackState; }

  engine::Ref<engine::NavAgent> navMeshAgent;
  /// Where its life bar hangs.
  engine::Ref<engine::SceneObject> hpBarPos;
  /// The player's place as it was last aimed at, for the skills.
  engine::Vec3 playerPos{0};
  float duration = 0.3f;

 private:
  ENGINE_COMPONENT(EnemyController, navMeshAgent, hpBarPos, duration);

  void OnCreate() override;
  void OnFrame() override;
  void InitPathInfo(TargetObject& target, int round);
  void StepPause();
  void OnPathFinding();
  void OnAttackPathfinding();
  bool IsStuck();
  bool Reached(const engine::Ref<PathPointInfo>& point) const;
  void GoToAttackPoint(int index);
  void RefreshPlayerPos();

  bool isPathFinding = false;
  int index = 0;
  engine::Ref<TargetObject> targetObj;
  engine::Ref<EnemyPathfinding> mPath;
  EnemyPathfinding::Points mPathPoints;
  EnemyPathfinding::Points attackPoints;
  int attackPointIndex = -1;
  engine::Ref<AimController> mPlayerAim;
  bool isAttackPathfinding = false;
  bool isInit = false;
  bool enterAttackState = false;
  bool isAttendPoint = false;
  double mLastUpdateTime = 0;
  engine::Vec3 mLastPos{0};
  bool mIsPause = false;
  float mPauseTime = 0.5f;
  float mPauseDeltaTime = 0;
  bool mIsInterrup = false;
};

/// A plain list of points with an agent that walks them; it walks nothing by itself.
class PathFindingManager {
 public:
  static constexpr float minDistance = 2;

  int maxIndex() const { return static_cast<int>(points.size()) - 1; }
  void OnFindingPath(engine::Ref<engine::SceneObject> agentTrans) {}

  std::vector<engine::Ref<engine::SceneObject>> points;
  engine::Ref<engine::NavAgent> agent;
  int index = 0;
};

/// Marks the room that pays out at the end of a stage.
class AwardRoomManager : public engine::Component {
 private:
  ENGINE_COMPONENT(AwardRoomManager);
};
