/*
 * Treats circles and rectangles alike, as a box with a margin of `radius`: a circle is a box
 * shrunk to its centre.
 */
#include "engine/render/model/area.h"

namespace engine {

void Area::ReadFrom(const Data& data, const ReadContext&) {
  if (data.Items().size() == 3) {
    const auto circle = Read<Vec3>(data);
    *this = {Vec2(circle), Vec2(circle), circle.z};
    return;
  }
  const auto edges = Read<Vec4>(data);
  // Opposite corners may come in either order: [5, 5, -5, -5] gives low (-5, -5) and high (5, 5).
  const Vec2 first(edges.x, edges.y), second(edges.z, edges.w);
  *this = {glm::min(first, second), glm::max(first, second)};
}

float Area::DistanceTo(Vec2 point) const {
  return std::max(0.0f, glm::distance(point, glm::clamp(point, low, high)) - radius);
}

float DistanceToNearest(const std::vector<Area>& areas, Vec2 point) {
  float nearest = INFINITY;
  for (const Area& area : areas) nearest = std::min(nearest, area.DistanceTo(point));
  return nearest;
}

}  // namespace engine
