#pragma once

#include <future>
#include <optional>

#include "engine/scene/component.h"

namespace engine {

class Collider;
class NavMesh;
struct NavMeshRecipe;
struct NavPath;

/// The ground that agents walk on: the solid box and mesh colliders at and below this object, less the obstacles.
/// The mesh is baked in the background from the surface's first frame, of the ground as it is then, or else when it is
/// first needed; and again, begun at once, after an obstacle came or went.
class NavSurface : public Component {
 public:
  NavSurface();
  ~NavSurface() override;

  /// The surface that was enabled last, or empty.
  static Ref<NavSurface> Current();

  std::optional<Vec3> Nearest(Vec3 point, float maxDistance);
  /// The corners from `from` to the reachable point nearest to `to`; none when either is far from the mesh.
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to);
  /// The same, telling which ways between corners are links.
  NavPath FindLinkedPath(Vec3 from, Vec3 to);
  /// The point at the exact height of the ground's colliders, which the mesh only follows roughly.
  Vec3 Settle(Vec3 point);
  void Invalidate();

  /// When its size is set, only this box around `center` (in world units) is walkable.
  Vec3 center, size;
  float cellSize = 1;
  float agentRadius = 1;
  float agentHeight = 2;
  float stepHeight = 1;
  float maxSlope = 45;

 private:
  ENGINE_COMPONENT(NavSurface, center, size, cellSize, agentRadius, agentHeight, stepHeight, maxSlope);

  void OnEnable() override;
  void OnFirstFrame() override;
  void BakeAhead();
  /// Of the ground as it is now, which it keeps for settling points on it.
  NavMeshRecipe Gather();
  const NavMesh& Baked();

  std::unique_ptr<NavMesh> mesh;
  std::future<std::unique_ptr<NavMesh>> baking;
  std::vector<Ref<Collider>> ground;
};

/// Keeps agents out of an upright cylinder, or out of a box when `size` is set. It is not expected to move.
class NavObstacle : public Component {
 public:
  /// Its corners on the ground, in world space.
  std::vector<Vec3> Outline() const;

  float radius = 1;
  /// Along x and z.
  Vec2 size;

 private:
  ENGINE_COMPONENT(NavObstacle, radius, size);

  void OnEnable() override;
  void OnDisable() override;
};

/// A way for agents from its object to `end` that is not over the ground, such as a jump. It is not expected to move.
class NavLink : public Component {
 public:
  /// In the object's space.
  Vec3 end;
  float radius = 1;
  bool bothWays = false;

 private:
  ENGINE_COMPONENT(NavLink, end, radius, bothWays);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
