/*
 * Reduces a box or a camera's view volume to eight corners, then fits the light camera round them.
 * `Fit` measures the corners along the camera's own axes, so the light's rotation must be set
 * beforehand.
 */
#include "game/core/shadows/shadow_utils.h"

#include <array>

#include "engine/render/camera.h"

namespace Assets::Script::Utils {
namespace {

using engine::Vec3;
using Corners = std::array<Vec3, 8>;

/// Each axis is 0 or 1.
Vec3 UnitCorner(size_t index) { return {index & 1, index >> 1 & 1, index >> 2 & 1}; }

/// `w` is 1 to measure the corners from the camera, and 0 to measure them from the world's origin.
void Fit(engine::Camera& camera, Vec3 centre, const Corners& worldCorners, float w) {
  engine::SceneObject& object = camera.Object();
  // The camera moves first, because the matrix below is taken from its new position.
  object.SetPosition(centre);
  const engine::Mat4 worldToLocal = glm::inverse(object.LocalToWorld());
  const auto toLocal = [&](Vec3 corner) { return Vec3(worldToLocal * engine::Vec4(corner, w)); };

  engine::Bounds local{toLocal(worldCorners[0]), toLocal(worldCorners[0])};
  for (const Vec3& corner : worldCorners) local.Include(toLocal(corner));
  // The view is symmetric about the camera's axis, so the farther side sets the extent: x from -2
  // to 5 gives a reach of 5.
  const Vec3 reach = glm::max(glm::abs(local.min), glm::abs(local.max));
  const float behind = std::max(0.0f, -local.min.z);

  // Backing away brings the nearest corner to the near plane at 0. With z from -3 to 7 the camera
  // moves back 3 and the far plane lies at 10.
  object.SetPosition(centre - object.Forward() * behind);
  camera.orthographic = true;
  camera.fixedAspect = reach.x / reach.y;
  camera.orthographicSize = reach.y;
  camera.nearClip = 0;
  camera.farClip = std::abs(local.max.z + behind);
}

}  // namespace

void ShadowUtils::SetLightCamera(const engine::Bounds& b, engine::Camera& lightCamera) {
  Corners corners;
  // Corner 5 has the unit values (1, 0, 1), and so takes x and z from `max` and y from `min`.
  for (size_t i = 0; i < corners.size(); ++i) corners[i] = glm::mix(b.min, b.max, UnitCorner(i));
  Fit(lightCamera, b.Center(), corners, 0);
}

void ShadowUtils::SetLightCamera(const engine::Camera& mainCamera, engine::Camera& lightCamera) {
  Corners corners;
  Vec3 sum;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec3 unit = UnitCorner(i);
    corners[i] =
        mainCamera.ViewportToWorld({unit.x, unit.y, engine::Lerp(mainCamera.nearClip, mainCamera.farClip, unit.z)});
    sum += corners[i];
  }
  Fit(lightCamera, sum / static_cast<float>(corners.size()), corners, 1);
}

}  // namespace Assets::Script::Utils
