#pragma once

#include <vector>

#include "engine/base/math.h"

struct Math3d {
  /// Zero for a vector too short to have a direction.
  static engine::Vec3 SetVectorLength(engine::Vec3 vector, float size) { return engine::Normalized(vector) * size; }
  /// `lineVec` must have length 1. False, with a zero point, when the line runs along the plane.
  static bool LinePlaneIntersection(engine::Vec3& intersection, engine::Vec3 linePoint, engine::Vec3 lineVec,
                                    engine::Vec3 planeNormal, engine::Vec3 planePoint);
};

namespace Qel::Util {

/// A quadratic curve from `p0` to `p2`.
struct Bezier {
  engine::Vec3 GetPointAtTime(float t) const { return (1 - t) * (1 - t) * p0 + 2 * t * (1 - t) * p1 + t * t * p2; }

  engine::Vec3 p0, p1, p2;
};

struct Polygon2D {
  /// By the even-odd rule. Of an upright rectangle's edges, the right and the upper count as inside.
  bool PointInPolygon(engine::Vec2 point) const;

  std::vector<engine::Vec2> Vects;
};

struct Inverse_Polygon2D : Polygon2D {
  /// The polygon mirrored about the vertical axis.
  static Inverse_Polygon2D create(std::vector<engine::Vec2> vertices);
};

}  // namespace Qel::Util
