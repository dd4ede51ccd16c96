/*
 * Intersects a line with a plane, and tests points against 2D polygons or mirrors them.
 */
#include "game/core/utils/geometry.h"

using engine::Vec2;
using engine::Vec3;

bool Math3d::LinePlaneIntersection(Vec3& intersection, Vec3 linePoint, Vec3 lineVec, Vec3 planeNormal,
                                   Vec3 planePoint) {
  intersection = {};
  const float approach = glm::dot(lineVec, planeNormal);
  if (approach == 0) return false;
  // The quotient is the signed distance along the line, and the normal's length cancels out. From
  // height 10 straight down to a plane at 0 it is -10 / -1 = 10. A negative distance gives a point
  // behind `linePoint`, which still counts.
  intersection = linePoint + SetVectorLength(lineVec, glm::dot(planePoint - linePoint, planeNormal) / approach);
  return true;
}

namespace Qel::Util {

bool Polygon2D::PointInPolygon(Vec2 point) const {
  if (Vects.size() < 3) return false;
  bool inside = false;
  Vec2 previous = Vects.back();
  for (const Vec2& vertex : Vects) {
    const bool spansPoint = (vertex.y < point.y) != (previous.y < point.y);
    // Counts the edges crossed to the left of the point. `spansPoint` must come first, as it rules
    // out level edges and so a division by zero.
    if (spansPoint && point.x > vertex.x + (point.y - vertex.y) / (previous.y - vertex.y) * (previous.x - vertex.x)) {
      inside = !inside;
    }
    previous = vertex;
  }
  return inside;
}

Inverse_Polygon2D Inverse_Polygon2D::create(std::vector<Vec2> vertices) {
  for (Vec2& vertex : vertices) vertex.x = -vertex.x;
  return {{std::move(vertices)}};
}

}  // namespace Qel::Util
