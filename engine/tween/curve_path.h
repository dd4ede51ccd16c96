#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

/// A chain of cubic Bézier arcs, travelled at an even pace: `fraction` is the share of its length, 0 to 1.
class CurvePath {
 public:
  CurvePath() = default;
  /// A start, then two control points and an end for each arc.
  explicit CurvePath(std::vector<Vec3> controlPoints, int samplesPerArc = kSamplesPerArc);
  /// The smooth curve that passes through all the points; a straight line for two.
  static CurvePath Through(const std::vector<Vec3>& points, int samplesPerArc = kSamplesPerArc);

  float Length() const { return distances.empty() ? 0 : distances.back(); }
  Vec3 PointAt(float fraction) const;
  /// Zero on a path without length.
  Vec3 DirectionAt(float fraction) const;
  float NearestFraction(Vec3 point) const;

  static constexpr int kSamplesPerArc = 20;

 private:
  Vec3 PointAtSample(float sample) const;

  std::vector<Vec3> points;
  int samplesPerArc = kSamplesPerArc;
  std::vector<float> distances;
};

}  // namespace engine
