#pragma once

#include "engine/scene/component.h"
#include "engine/tween/curve_path.h"

namespace engine {

/// A smooth curve through waypoints, which may be changed at any time. Places on it are shares of its length, 0 to 1.
class SmoothPath : public Component {
 public:
  /// All three work in world space.
  Vec3 PointAt(float fraction) const;
  Vec3 DirectionAt(float fraction) const;
  float NearestFraction(Vec3 point) const;

  /// In the object's own space.
  std::vector<Vec3> waypoints;
  /// Samples between two waypoints by which lengths are measured.
  int resolution = CurvePath::kSamplesPerArc;

 private:
  ENGINE_COMPONENT(SmoothPath, waypoints, resolution);

  const CurvePath& Shape() const;

  mutable CurvePath shape;
  mutable std::vector<Vec3> shapedWaypoints;
  mutable int shapedResolution = 0;
};

/// Carries its object along a path, facing ahead, and stops at the ends.
class PathCart : public Component {
 public:
  Ref<SmoothPath> path;
  /// 0 to 1. It advances on the fixed step; the object glides between the steps.
  float position = 0;
  /// Whole paths per second.
  float speed = 0;

 protected:
  void OnFixedStep() override;
  void OnLateFrame() override;

 private:
  ENGINE_COMPONENT(PathCart, path, position, speed);

  float secondsSinceStep = 0;
};

}  // namespace engine
