#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class DrawList;
class Mesh;

/// What a mesh's flattened shadow needs of it: its corners where triangles meet, and which triangles lie along each
/// edge. A shadow covers what the faces that look at the light cover, and those are bounded by the edges at which they
/// meet faces that do not: a fan of triangles from one point to those edges covers the same, counted with the way each
/// turns, in a fraction of the triangles.
class ShadowOutline {
 public:
  explicit ShadowOutline(const Mesh& mesh);

  /// Adds the fan for light travelling along `light`, in the mesh's space, to `fan`. At every point of the plane onto
  /// which it is flattened, the fan's front triangles less its back ones are as many as the faces that look at the
  /// light and cover the point. For a mesh that is drawn `mirrored`, the fan turns the other way: mirrored with it, it
  /// turns as the fan of one that is not.
  void AddFan(Vec3 light, bool mirrored, DrawList& fan) const;

 private:
  std::vector<Vec3> corners;
  /// Their middle, from which the fan spreads, so that its triangles stay small.
  Vec3 middle{0};
  /// Each triangle's front, unnormalised.
  std::vector<Vec3> fronts;
  /// The edge that each corner of each triangle begins, and whether the triangle runs along it from its first corner
  /// (1) or back (-1).
  std::vector<uint32_t> edgeOf;
  std::vector<int8_t> turnOf;
  /// Each edge's corners, the lower first.
  std::vector<std::pair<uint32_t, uint32_t>> edges;
};

/// Turns the fan that begins at `firstVertex` and `firstIndex` of `fan`, as `AddFan` made it and its corners moved
/// since, into a fan from a corner of each loop that its outline's edges make: a point's count is what it was, in two
/// triangles fewer a loop. Where `toPixels` sees all of a loop, in front, its corners that lie within `straightening`
/// pixels of the line between those kept either side of them are left out, as long as no pixel is sampled between
/// the two lines: `samples` are where, within a pixel.
void FanFromLoops(DrawList& fan, size_t firstVertex, size_t firstIndex, const Mat4& toPixels, float straightening,
                  std::span<const Vec2> samples);

}  // namespace engine
