/*
 * Keeps the list of running cameras and does their view arithmetic: projections, culling, rays,
 * and points between world, viewport and screen. Points, rays and projections all take the view's
 * extent from `ViewSizeAt`, so they agree for both perspective and orthographic views. Enabling a
 * camera adds it to the list that `Main` and `All` read, and disabling removes it, so equal
 * candidates come in the order they were enabled.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/input.h"
#include "engine/render/environment.h"
#include "engine/scene/registration.h"

namespace engine {
namespace {

std::vector<Ref<Camera>> runningCameras;

}  // namespace

ENGINE_REGISTER(Camera);

void Camera::OnEnable() { runningCameras.emplace_back(this); }

void Camera::OnDisable() {
  std::erase(runningCameras, this);
  stillView.reset();
}

Ref<Camera> Camera::Main() {
  const auto found = std::ranges::find_if(
      runningCameras, [](const Ref<Camera>& camera) { return camera->Object().Tag() == "MainCamera"; });
  return found == runningCameras.end() ? nullptr : *found;
}

std::vector<Ref<Camera>> Camera::All() {
  std::vector<Ref<Camera>> cameras = runningCameras;
  // False sorts before true, so a camera with a target and depth 5 comes before one for the screen
  // with depth -1.
  std::ranges::stable_sort(cameras, {},
                           [](const Ref<Camera>& camera) { return std::pair(!camera->target, camera->depth); });
  return cameras;
}

Vec2 Camera::PixelSize() const { return target ? target->Size() : Screen::Size(); }

float Camera::Aspect() const { return fixedAspect.value_or(PixelSize().x / PixelSize().y); }

Vec2 Camera::ViewSizeAt(float distance) const {
  const float height = 2 * (orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2));
  return {height * Aspect(), height};
}

Mat4 Camera::WorldToView() const { return ViewFrom(Object()); }

Mat4 Camera::Projection() const {
  if (orthographic) {
    const Vec2 half = ViewSizeAt(0) / 2.0f;
    return glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip);
  }
  const Vec2 half = ViewSizeAt(nearClip) / 2.0f;
  return glm::frustum(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

bool Camera::Sees(const Bounds& worldBounds) const { return IsInView(worldBounds, Projection() * WorldToView()); }

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 local = Object().DirectionToLocal(point - Object().Position());
  const Vec2 size = ViewSizeAt(local.z);
  // A perspective view has no extent at the camera's own depth, and dividing by it would give no
  // usable point.
  if (size.x == 0) return {0, 0, local.z};
  return {Vec2(local) / size + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  return Object().Position() + Object().DirectionToWorld({(Vec2(point) - 0.5f) * ViewSizeAt(point.z), point.z});
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1); }

Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(PixelSize(), 1)); }

Ray Camera::ViewportRay(Vec2 point) const {
  // Orthographic rays are parallel; perspective ones pass through the point's place on the plane
  // one unit ahead.
  const Vec3 local = orthographic ? kForward : Vec3((point - 0.5f) * ViewSizeAt(1), 1);
  return {ViewportToWorld({point, nearClip}), Object().DirectionToWorld(glm::normalize(local))};
}

Ray Camera::ScreenRay(Vec2 point) const { return ViewportRay(point / PixelSize()); }

Mat4 ViewFrom(const SceneObject& viewer) {
  // The translation applies first, then the inverse rotation, which for a unit quaternion is its
  // conjugate.
  return glm::translate(glm::mat4_cast(glm::conjugate(viewer.Rotation())), -viewer.Position());
}

bool IsInView(const Bounds& bounds, const Mat4& toClip) {
  const Mat4 rows = glm::transpose(toClip);
  const Vec4 center(bounds.Center(), 1);
  const Vec3 half = bounds.Size() / 2.0f;
  for (int axis = 0; axis < 3; ++axis) {
    // A point is inside when -w <= x, y, z <= w in clip space, so each sum or difference of rows
    // is a plane whose inside is positive. The test takes the box's corner furthest inside: with
    // normal (1, 0, 0) through the origin, centre x -3 and half size 2 give -1, wholly outside. A
    // box outside near an edge of the view can still pass.
    for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
      if (glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) < 0) return false;
    }
  }
  return true;
}

}  // namespace engine
