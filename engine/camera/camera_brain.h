#pragma once

#include "engine/base/signal.h"
#include "engine/camera/virtual_camera.h"

namespace engine {

/// Goes on a real camera's object and gives it the pose and field of view of the live virtual camera.
/// While there is none, and once the brain is removed, the camera stays as it was last put.
class CameraBrain : public Component {
 public:
  /// The camera being shown or blended to; for a blend list, that of its present stage.
  Ref<VirtualCamera> LiveCamera() const { return shown; }
  /// Whether it is on its way from one live camera to another.
  bool IsBlending() const { return blending; }
  /// Every frame does this, after `OnLateFrame`.
  void Advance(float seconds);

  /// Raised with the new `LiveCamera`, before that takes its place for the frame.
  Signal<Ref<VirtualCamera>> onCameraActivated;
  /// Used when another camera takes over; the very first is cut to.
  CameraBlend blend{.seconds = 2};

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ENGINE_COMPONENT(CameraBrain, blend);

  void SwitchTo(Ref<VirtualCamera> camera);
  void Show(const CameraShot& shot);

  Ref<VirtualCamera> live, shown;
  /// Empty when the blend starts from a still shot: that of a camera that is gone, or of an interrupted blend.
  Ref<VirtualCamera> outgoing;
  CameraShot outgoingShot, lastShot;
  bool hasShot = false;
  bool blending = false;
  float secondsBlended = 0;
};

}  // namespace engine
