#pragma once

#include "engine/base/math.h"

namespace engine {
class Camera;
}

namespace Assets::Script::Utils {

/// Moves an orthographic light camera and sets its extent so that it takes something in. Its direction stays.
struct ShadowUtils {
  /// The view is sized as if the box were measured from the world's origin.
  static void SetLightCamera(const engine::Bounds& b, engine::Camera& lightCamera);
  static void SetLightCamera(const engine::Camera& mainCamera, engine::Camera& lightCamera);
};

}  // namespace Assets::Script::Utils
