/*
 * Evaluates chained cubic Bézier arcs by distance travelled. The constructor samples the arcs and
 * stores the running length at each sample; PointAt looks a distance up there and turns it back
 * into a curve parameter for PointAtSample. Paths without points or length return early from
 * PointAt and NearestFraction, before anything indexes an arc or divides by the length.
 */
#include "engine/tween/curve_path.h"

#include <limits>
#include <stdexcept>

namespace engine {

CurvePath::CurvePath(std::vector<Vec3> controlPoints, int samples)
    : points(std::move(controlPoints)), samplesPerArc(std::max(samples, 1)) {
  if (points.empty()) return;
  // 4 points make one arc and 7 make two. A single point passes too, as a path of length 0.
  if (points.size() % 3 != 1) throw std::invalid_argument("a curve path needs a start and three points for each arc");
  const int sampleCount = static_cast<int>(points.size() / 3) * samplesPerArc;
  distances.push_back(0);
  for (int i = 0; i < sampleCount; ++i) {
    distances.push_back(distances.back() + glm::distance(PointAtSample(i), PointAtSample(i + 1)));
  }
}

CurvePath CurvePath::Through(const std::vector<Vec3>& points, int samplesPerArc) {
  if (points.empty()) return {};
  // Handles are scaled by their own arc, so that a short arc beside a long one makes no loop.
  const auto handle = [&](size_t i, float arcLength) {
    // At either end the missing neighbour is the point itself, so the handle follows the one real
    // neighbour.
    const Vec3 before = points[i == 0 ? i : i - 1];
    const Vec3 after = points[std::min(i + 1, points.size() - 1)];
    return Normalized(Normalized(points[i] - before) + Normalized(after - points[i])) * (arcLength / 3);
  };
  std::vector<Vec3> controls{points.front()};
  for (size_t i = 1; i < points.size(); ++i) {
    const float length = glm::distance(points[i - 1], points[i]);
    controls.insert(controls.end(), {points[i - 1] + handle(i - 1, length), points[i] - handle(i, length), points[i]});
  }
  return CurvePath(std::move(controls), samplesPerArc);
}

Vec3 CurvePath::PointAtSample(float sample) const {
  const float arcs = sample / samplesPerArc;
  // The last sample belongs to the last arc: with 2 arcs of 20 samples, sample 40 gives arc 1 with
  // t = 1.
  const size_t arc = std::min(static_cast<size_t>(arcs), points.size() / 3 - 1);
  const Vec3* p = &points[arc * 3];
  const float t = arcs - arc;
  const float u = 1 - t;
  return u * u * u * p[0] + 3 * u * u * t * p[1] + 3 * u * t * t * p[2] + t * t * t * p[3];
}

Vec3 CurvePath::PointAt(float fraction) const {
  if (points.empty()) return {};
  if (fraction <= 0 || Length() == 0) return points.front();
  if (fraction >= 1) return points.back();
  const float distance = fraction * Length();
  const auto next = std::lower_bound(distances.begin() + 1, distances.end() - 1, distance);
  // With distances 0, 2, 6 and a distance of 3, next is the 6, and the sample is 1 + 0.25.
  return PointAtSample(next - distances.begin() - 1 + InverseLerp(next[-1], *next, distance));
}

Vec3 CurvePath::DirectionAt(float fraction) const {
  constexpr float kReach = 0.005f;
  fraction = Clamp01(fraction);
  // PointAt stops at the ends, so there the difference is one-sided.
  return Normalized(PointAt(fraction + kReach) - PointAt(fraction - kReach));
}

float CurvePath::NearestFraction(Vec3 point) const {
  if (Length() == 0) return 0;
  float nearest = std::numeric_limits<float>::max();
  float distanceAlong = 0;
  Vec3 start = points.front();
  for (size_t i = 1; i < distances.size(); ++i) {
    const Vec3 end = PointAtSample(i);
    const Vec3 chord = end - start;
    // The projection onto the chord; repeated points would divide by zero.
    const float share = start == end ? 0 : Clamp01(glm::dot(point - start, chord) / glm::dot(chord, chord));
    if (const float gap = glm::distance(point, start + chord * share); gap < nearest) {
      nearest = gap;
      distanceAlong = Lerp(distances[i - 1], distances[i], share);
    }
    start = end;
  }
  return distanceAlong / Length();
}

}  // namespace engine
