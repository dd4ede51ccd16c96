/*
 * Picks the virtual camera to show in each frame and gives its shot to the object that carries the
 * brain. A frame task calls Advance, which compares the foremost camera with the live one, starts
 * a blend through SwitchTo when they differ, and ends in Show. Show moves the object and remembers
 * the shot, from which the next switch can start.
 */
#include "engine/camera/camera_brain.h"

#include "engine/render/camera.h"
#include "engine/routine/time.h"
#include "engine/scene/application.h"
#include "engine/scene/registration.h"
#include "engine/scene/running_list.h"

namespace engine {

ENGINE_REGISTER(CameraBrain);

namespace {

using Brains = RunningList<CameraBrain>;

const FrameTask kAdvance(FrameStep::CameraRig,
                         [] { Brains::ForEach([](CameraBrain& brain) { brain.Advance(Time::Delta()); }); });

Ref<VirtualCamera> ForemostCamera() {
  const auto& cameras = VirtualCamera::Running();
  Ref<VirtualCamera> foremost;
  for (const Ref<VirtualCamera>& camera : cameras) {
    const bool directed = std::ranges::any_of(cameras, [&](const auto& other) { return other->Directs(*camera); });
    // With `>=` a later camera wins a tie. Cameras that a list directs are passed over.
    if (!directed && (!foremost || camera->priority >= foremost->priority)) foremost = camera;
  }
  return foremost;
}

}  // namespace

void CameraBrain::OnEnable() { Brains::Add(this); }

void CameraBrain::OnDisable() {
  Brains::Remove(this);
  live = shown = nullptr;
  // Without a shot to start from, the first camera after enabling is cut to.
  hasShot = blending = false;
}

void CameraBrain::Advance(float seconds) {
  if (const Ref<VirtualCamera> foremost = ForemostCamera(); foremost != live) {
    SwitchTo(foremost);
  } else if (live) {
    live->StayLive(seconds);
    secondsBlended += seconds;
  }
  const Ref<VirtualCamera> before = std::exchange(shown, live ? live->Shown() : nullptr);
  if (shown && shown != before) onCameraActivated(shown);

  // Checked after the signal, since a listener may have disabled the brain and so cleared `live`.
  if (!live) {
    hasShot = blending = false;
    return;
  }
  blending = blending && secondsBlended < blend.seconds;
  if (blending && outgoing) outgoingShot = outgoing->Shoot();
  Show(blending ? blend.Between(outgoingShot, live->Shoot(), secondsBlended) : live->Shoot());
}

void CameraBrain::SwitchTo(Ref<VirtualCamera> camera) {
  // An interrupted blend goes on from the last shot shown, not from either camera, so the picture
  // doesn't jump.
  outgoing = blending ? nullptr : live;
  outgoingShot = lastShot;
  blending = hasShot;
  secondsBlended = 0;
  live = std::move(camera);
  if (live) live->GoLive();
}

void CameraBrain::Show(const CameraShot& shot) {
  lastShot = shot;
  hasShot = true;
  Object().SetPosition(shot.position);
  Object().SetRotation(shot.rotation);
  if (const Ref<Camera> camera = Get<Camera>()) camera->fieldOfView = shot.fieldOfView;
}

}  // namespace engine
