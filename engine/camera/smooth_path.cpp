/*
 * Places points on a curve that is rebuilt when its inputs change, and moves a cart along it in
 * fixed steps with smooth motion between them.
 */
#include "engine/camera/smooth_path.h"

#include "engine/routine/time.h"
#include "engine/scene/registration.h"

namespace engine {

ENGINE_REGISTER(SmoothPath);
ENGINE_REGISTER(PathCart);

const CurvePath& SmoothPath::Shape() const {
  // Comparing with copies lets the public fields be edited directly; the curve is rebuilt at the
  // next query.
  if (shapedWaypoints != waypoints || shapedResolution != resolution) {
    shape = CurvePath::Through(waypoints, resolution);
    shapedWaypoints = waypoints;
    shapedResolution = resolution;
  }
  return shape;
}

Vec3 SmoothPath::PointAt(float fraction) const { return Object().PointToWorld(Shape().PointAt(fraction)); }
Vec3 SmoothPath::DirectionAt(float fraction) const { return Object().DirectionToWorld(Shape().DirectionAt(fraction)); }
float SmoothPath::NearestFraction(Vec3 point) const { return Shape().NearestFraction(Object().PointToLocal(point)); }

void PathCart::OnFixedStep() {
  position = Clamp01(position + speed * Time::kFixedStep);
  // Takes off the time that `position` now covers, while OnLateFrame adds each frame's. With steps
  // of 0.02 s, 0.016 - 0.02 + 0.016 leaves 0.012 s to glide.
  secondsSinceStep -= Time::kFixedStep;
}

void PathCart::OnLateFrame() {
  secondsSinceStep = Clamp(secondsSinceStep + Time::Delta(), 0, Time::kFixedStep);
  if (!path) return;
  const float shown = position + speed * secondsSinceStep;
  Object().SetPosition(path->PointAt(shown));
  // A zero direction gives nothing to face, so the last rotation stays.
  if (const Vec3 ahead = path->DirectionAt(shown); ahead != Vec3()) Object().SetRotation(LookRotation(ahead));
}

}  // namespace engine
