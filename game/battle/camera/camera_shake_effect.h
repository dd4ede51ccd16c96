#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

/// Shakes a camera ever more gently, then puts it back.
class CameraShakeEffect : public engine::Component {
 public:
  /// Does nothing during a shake.
  void Begin();
  void Stop() { currentTime = totalTime = 0; }

 private:
  ENGINE_COMPONENT(CameraShakeEffect, shakeDir, shakeTime, mainCamera);

  void OnLateFrame() override;
  void UpdateShake();

  /// The largest jolt along each axis.
  engine::Vec3 shakeDir{1};
  float shakeTime = 1;
  /// The scene's main camera, if left empty.
  engine::Ref<engine::Camera> mainCamera;

  float currentTime = 0;
  float totalTime = 0;
  engine::Vec3 originPos;
  bool mShakeUpdate = false;
};
