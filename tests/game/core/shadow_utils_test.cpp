/*
 * Fits a light camera that looks straight down to two boxes and checks its extent, clip distance
 * and position.
 */
#include "game/core/shadows/shadow_utils.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"

namespace {

using engine::Vec3;

TEST(ShadowUtils, FitsADownwardCameraToABoxMeasuredFromTheOrigin) {
  // The extent is the farthest reach from the origin, not from the box centre: centre 10 with half
  // size 1 gives 11, and the aspect is 1 / 11.
  const struct {
    Vec3 centre, half;
    float size, aspect;
  } cases[] = {{{0, 0, 0}, {2, 1, 3}, 3, 2.0f / 3}, {{0, 0, 10}, {1, 1, 1}, 11, 1.0f / 11}};
  const auto camera = engine::SceneObject::Create("Light")->Add<engine::Camera>();
  camera->Object().SetEuler({90, 0, 0});
  for (const auto& c : cases) {
    Assets::Script::Utils::ShadowUtils::SetLightCamera({c.centre - c.half, c.centre + c.half}, *camera);
    EXPECT_NEAR(camera->orthographicSize, c.size, 1e-4f);
    EXPECT_NEAR(camera->Aspect(), c.aspect, 1e-4f);
    // Both boxes are 2 high, so a camera on their top reaches the bottom with a far clip of 2.
    EXPECT_NEAR(camera->farClip, 2, 1e-4f);
    EXPECT_NEAR(glm::distance(camera->Object().Position(), c.centre + engine::kUp), 0, 1e-4f);
  }
}

}  // namespace
