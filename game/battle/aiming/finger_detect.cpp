/*
 * Judges in two ways whether a touch hides the crosshair, both from the touch point projected into
 * the world at the crosshair's z. The overload with a phase compares plain distances and keeps no
 * state. The one with aimRadio asks AimPolygon, which remembers its last answer, so its result
 * depends on the calls before it.
 */
#include "game/battle/aiming/finger_detect.h"

#include "engine/render/camera.h"
#include "engine/render/effects/line.h"
#include "engine/routine/time.h"

using engine::Vec2;
using engine::Vec3;
using Qel::Util::Polygon2D;

namespace {

// For the right hand, in crosshair radii before their scale.
const std::vector<Vec2> kInnerOutline = {{1, 0},     {0, 2},     {-1.3f, 2.1f},  {-1.8f, 1.8f},
                                         {-2.1f, 1}, {-1.3f, 0}, {-0.4f, -0.5f}, {0, -0.6f}};
const std::vector<Vec2> kOuterOutline = {{2, 0},         {1.5f, 1.5f},   {0, 2},  {-1.3f, 2.1f},
                                         {-1.8f, 1.8f},  {-2.1f, 1},     {-2, 0}, {-2.1f, -1},
                                         {-1.8f, -1.8f}, {-1.3f, -2.1f}, {0, -2}, {1.5f, -1.5f}};
// With a crosshair radius of 0.1 the inner outline is scaled by 0.16 and the outer by 0.26, so the
// point {2, 0} of the outer one lies 0.52 from the centre.
constexpr float kInnerScale = 1.6f;
constexpr float kOuterScale = 2.6f;

// The points come by value, since scaling them in place must not touch the shared constants.
Polygon2D Outline(std::vector<Vec2> points, float scale, Hand hand) {
  for (Vec2& point : points) point *= scale;
  if (hand == Hand::RightHand) return {std::move(points)};
  return Qel::Util::Inverse_Polygon2D::create(std::move(points));
}

}  // namespace

AimPolygon::AimPolygon(float crosshair_radius, Hand handLike) : radius(crosshair_radius) {
  OnHandLikeChanged(handLike);
}

void AimPolygon::OnHandLikeChanged(Hand handLike) {
  mPolygonIn = Outline(kInnerOutline, radius * kInnerScale, handLike);
  mPolygonOut = Outline(kOuterOutline, radius * kOuterScale, handLike);
}

// Two outlines keep the answer from flickering at a border. A finger between them counts as
// covering only if it has been inside the inner one. The first hit gives Enter_Small, and later
// calls give Enter_Big until the outer one is left.
AimPolygon::PolygonStatus AimPolygon::inPolygon(Vec2 pos) {
  if (status == PolygonStatus::None) {
    status = mPolygonIn.PointInPolygon(pos) ? PolygonStatus::Enter_Small : PolygonStatus::None;
  } else {
    status = mPolygonOut.PointInPolygon(pos) ? PolygonStatus::Enter_Big : PolygonStatus::None;
  }
  return status;
}

void AimPolygon::drawPolygon(Vec3 v) const {
  constexpr engine::Color kRed{1, 0, 0, 1};
  for (const auto* points : {&mPolygonIn.Vects, &mPolygonOut.Vects}) {
    const auto line = engine::SceneObject::Create("AimPolygon")->Add<engine::Line>();
    line->colours = {kRed};
    for (const Vec2& point : *points) line->points.push_back(add(v, point));
    // Repeats the first point to close the loop.
    line->points.push_back(line->points.front());
    line->Object().Destroy(engine::Time::Delta());
  }
}

FingerCover FingerDetect::detect(const engine::SceneObject& trans_Crosshair, Vec2 screenTouchPos,
                                 Shoot_Status phase) const {
  const Vec3 centre = trans_Crosshair.Position();
  const Vec3 touch = TouchPoint(centre, screenTouchPos);
  const float distance = glm::distance(touch, centre);
  // With a radius of 0.1, aiming gives full cover below 0.1, partial below 0.2 and near below
  // 0.35. Drawing widens these limits to 0.15, 0.3 and 0.525.
  const float factor = phase == Shoot_Status::Drawing ? DrawFactor : AimFactor;
  const float radius = factor * CrosshairRadius;
  if (distance >= PartlyConverFactor * radius) {
    return {distance < NearFactor * radius ? CoverCrosshair::Near : CoverCrosshair::Far, distance};
  }
  return {distance < radius ? CoverCrosshair::FullyCover : CoverCrosshair::PartlyCover, distance,
          expectAngle(touch, centre, factor)};
}

FingerCover FingerDetect::detect(const engine::SceneObject& trans_Crosshair, Vec2 screenTouchPos, float aimRadio) {
  const Vec3 centre = trans_Crosshair.Position();
  const Vec3 offset = TouchPoint(centre, screenTouchPos) - centre;
  // The outline test must stand first: it has to follow the finger even while aimRadio rules cover
  // out.
  const bool covers = polygonDetect.inPolygon(offset) != AimPolygon::PolygonStatus::None && aimRadio < NearFactor;
  return {covers ? CoverCrosshair::FullyCover : CoverCrosshair::Far, glm::length(offset)};
}

Vec2 FingerDetect::expectAngle(Vec3 worldTouPos, Vec3 centerPos, float factor) const {
  return {(worldTouPos.y - centerPos.y) * -Rotate / (PartlyConverFactor * factor * CrosshairRadius) - Rotate, 0};
}

Vec3 FingerDetect::TouchPoint(Vec3 crosshair, Vec2 screenTouchPos) const {
  return eyeCamera->ScreenToWorld({screenTouchPos, crosshair.z});
}
