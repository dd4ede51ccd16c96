/*
 * Picks points for fleeing and arriving animals with one search, which returns the nearest point
 * that passes a test. Fleeing relaxes its demands in steps and ends with the first point in the
 * list; arriving has a single test and may find nothing.
 */
#include "game/targets/animals/escape_points.h"

#include <limits>

namespace {

using engine::Vec3;

constexpr float s_minEscapeDis = 50;
constexpr float kHalfViewDegrees = 40;

template <class Distance, class Test>
std::shared_ptr<EscapePointData> Nearest(const EscapePoints& points, Distance distanceTo, Test qualifies) {
  std::shared_ptr<EscapePointData> best;
  float least = std::numeric_limits<float>::max();
  for (const auto& point : points) {
    const float distance = distanceTo(*point);
    // On a tie the earlier point stays, and the test runs only for points that would be nearer.
    if (distance >= least || !qualifies(*point)) continue;
    least = distance;
    best = point;
  }
  return best;
}

}  // namespace

std::shared_ptr<EscapePointData> ChooseEscapePoint(const EscapePoints& points, Vec3 animal, Vec3 eye, Vec3 forward) {
  // Depth along the view axis, without its sign: looking along z from the origin, z = 60 and z =
  // -60 are both 60 deep.
  const auto depthOf = [&](Vec3 place) { return std::abs(glm::dot(place - eye, forward)); };
  const auto distanceTo = [&](const EscapePointData& point) { return glm::distance(point.escapePoint, animal); };
  const auto isFar = [&](const EscapePointData& point) { return distanceTo(point) > s_minEscapeDis; };
  const auto isIdeal = [&](const EscapePointData& point) {
    return !point.targetObject && isFar(point) && depthOf(point.escapePoint) > depthOf(animal);
  };
  if (auto ideal = Nearest(points, distanceTo, isIdeal)) return ideal;
  // From here on a point that already has a target may be chosen.
  if (auto far = Nearest(points, distanceTo, isFar)) return far;
  // No point is more than 50 away: with points at 40 and 20, in that order, the one at 40 is
  // taken.
  return points.empty() ? nullptr : points.front();
}

std::shared_ptr<EscapePointData> ChooseRefreshPoint(const EscapePoints& points, Vec3 goal, Vec3 eye, Vec3 forward) {
  return Nearest(
      points, [&](const EscapePointData& point) { return glm::length(OnGround(point.escapePoint - goal)); },
      [&](const EscapePointData& point) {
        // Height is ignored. A point 30 degrees off the view direction is refused, one at 50
        // degrees passes.
        return !point.targetObject &&
               engine::Angle(OnGround(forward), OnGround(point.escapePoint - eye)) > kHalfViewDegrees;
      });
}
