#pragma once

#include "engine/scene/component.h"

/// The lobby's panels that hold weapon models are drawn by the camera named "CameraShop" where the scene has one.
class ShopCamera {
 public:
  static constexpr std::string_view kName = "CameraShop";

  /// Gives the panel's canvas that camera. Without one it keeps the canvas that it is under.
  static void Attach(engine::SceneObject& panel);
};
