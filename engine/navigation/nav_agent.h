#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

/// Walks its object over the navigation mesh. When the object is moved by other means, the agent goes on from there.
class NavAgent : public Component {
 public:
  /// Heads for the reachable point nearest to `point`. False when there is no mesh to walk on.
  bool SetDestination(Vec3 point);
  /// Where the path ends; the agent's own place when it has none.
  Vec3 Destination() const;
  void ClearPath();
  bool HasPath() const { return !corners.empty(); }
  /// From `SetDestination` until the agent has taken its next step.
  bool IsPathPending() const { return pathPending; }
  float RemainingDistance() const;

  /// A stopped agent brakes and keeps its path.
  void Stop() { stopped = true; }
  void Resume() { stopped = false; }
  bool IsStopped() const { return stopped; }

  /// Puts the agent on the mesh nearest to `point`, at rest and without a path.
  bool Warp(Vec3 point);
  bool IsOnMesh() const;
  /// Exactly zero at rest.
  Vec3 Velocity() const { return velocity; }
  void SetVelocity(Vec3 value) { velocity = value; }

  /// Between the corners that a link joins. Unless the agent crosses links by itself, it waits at a link's start
  /// until `CompleteOffMeshLink`, and whoever moves it across may do so in any way.
  struct OffMeshLinkData {
    Vec3 startPos, endPos;
  };
  bool IsOnOffMeshLink() const { return link.has_value(); }
  /// Feet positions; only while on a link.
  OffMeshLinkData CurrentOffMeshLinkData() const { return link.value_or(OffMeshLinkData{}); }
  /// Puts the agent at the link's end, to walk on from there.
  void CompleteOffMeshLink();

  float speed = 3.5f;
  float acceleration = 8;
  /// Degrees a second; 0 leaves the object's rotation alone.
  float angularSpeed = 120;
  float stoppingDistance = 0;
  /// How far above the ground the object's origin is.
  float baseOffset = 0;
  /// Crosses links in a straight line as if they were ground.
  bool autoTraverseOffMeshLink = true;

 private:
  ENGINE_COMPONENT(NavAgent, speed, acceleration, angularSpeed, stoppingDistance, baseOffset, autoTraverseOffMeshLink);

  void OnDisable() override;
  void OnFrame() override;
  void Advance(float distance);
  void TurnAlong(Vec3 direction);
  void StandAt(Vec3 point);
  Vec3 Feet() const;

  /// Those still ahead, the last one first.
  std::vector<Vec3> corners;
  /// For each corner, whether the way from it to the next one is a link.
  std::vector<bool> linkStarts;
  std::optional<OffMeshLinkData> link;
  Vec3 velocity;
  bool stopped = false;
  bool pathPending = false;
};

}  // namespace engine
