/*
 * Gathers from a camera what flat effects need to face it and to skip what lies out of view.
 */
#include "engine/render/effects/viewpoint.h"

#include "engine/render/camera.h"

namespace engine {

Viewpoint Viewpoint::Of(const Camera* camera) {
  if (!camera) return {};
  const SceneObject& object = camera->Object();
  Viewpoint view{object.Right(), object.Up(), object.Forward()};
  view.worldToClip = camera->Projection() * camera->WorldToView();
  // An orthographic view leaves the eye empty, so `Towards` gives the same direction for every
  // point.
  if (!camera->orthographic) {
    view.eye = object.Position();
    view.pixelsAUnitAway = camera->PixelSize().y / camera->ViewSizeAt(1).y;
  }
  return view;
}

bool Viewpoint::MayShow(Vec3 middle, float radius) const {
  return !worldToClip || IsInView(Bounds{middle - radius, middle + radius}, *worldToClip);
}

Vec3 Viewpoint::Across(Vec3 point, Vec3 along) const {
  const Vec3 across = Normalized(glm::cross(Normalized(along), Towards(point)));
  // A strip seen end on has a zero cross product, so the view's right stands in.
  return across == Vec3(0) ? right : across;
}

}  // namespace engine
