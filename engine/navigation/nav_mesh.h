#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

/// A way between two places on the mesh that is not walked over the ground, such as a jump onto a crate.
struct NavMeshLink {
  Vec3 start, end;
  /// How far from the mesh its ends may lie.
  float radius = 1;
  bool bothWays = false;
};

struct NavMeshRecipe {
  /// Three corners for each triangle.
  std::vector<Vec3> triangles;
  /// Convex outlines that are cut out at any height.
  std::vector<std::vector<Vec3>> holes;
  Bounds bounds;
  float cellSize, agentRadius, agentHeight, stepHeight, maxSlope;
  std::vector<NavMeshLink> links = {};
};

/// The corners of a path. Where `linkStarts[i]` is set, the way from corner i to the next one is a link.
struct NavPath {
  std::vector<Vec3> corners;
  std::vector<bool> linkStarts;
};

/// The walkable polygons of some ground. With no walkable ground, it answers every question with nothing.
class NavMesh {
 public:
  explicit NavMesh(const NavMeshRecipe& recipe);

  std::optional<Vec3> Nearest(Vec3 point, float maxDistance) const;
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const { return FindLinkedPath(from, to).corners; }
  NavPath FindLinkedPath(Vec3 from, Vec3 to) const;

 private:
  struct Place {
    unsigned polygon = 0;
    Vec3 point;
  };

  Place Locate(Vec3 point, float maxDistance) const;

  std::shared_ptr<dtNavMesh> mesh;
  std::shared_ptr<dtNavMeshQuery> query;
};

}  // namespace engine
