/*
 * Begin notes the camera's place and starts a countdown; each late frame then adds a random jolt
 * until the time is up.
 */
#include "game/battle/camera/camera_shake_effect.h"

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"

ENGINE_REGISTER(CameraShakeEffect, Begin, Stop);

void CameraShakeEffect::Begin() {
  if (std::exchange(mShakeUpdate, true)) return;
  currentTime = totalTime = shakeTime;
  if (!mainCamera) mainCamera = engine::Camera::Main();
  if (mainCamera) originPos = mainCamera->Object().LocalPosition();
}

void CameraShakeEffect::OnLateFrame() {
  if (mShakeUpdate && mainCamera) UpdateShake();
}

void CameraShakeEffect::UpdateShake() {
  if (currentTime <= 0 || totalTime <= 0) {
    // Calling Stop from elsewhere also ends here, at the next late frame, so the camera is still
    // put back.
    Stop();
    mainCamera->Object().SetLocalPosition(originPos);
    mShakeUpdate = false;
    return;
  }
  // With a quarter of the time left, a shakeDir of 1 allows jolts between -0.25 and 0.25.
  engine::Vec3 jolt = glm::abs(shakeDir) * (currentTime / totalTime);
  for (int axis = 0; axis < 3; ++axis) jolt[axis] = engine::Random::Range(-jolt[axis], jolt[axis]);
  mainCamera->Object().Translate(jolt, engine::Space::World);
  currentTime -= engine::Time::Delta();
}
