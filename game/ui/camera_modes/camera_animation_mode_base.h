#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
class CameraBrain;
}  // namespace engine

namespace Ludra {

class CameraAnimationControlBase;

/// Flies the show camera through part of a level's opening. Whoever makes one fills in the public fields before its
/// first frame; each mode uses those that it needs.
class CameraAnimationModeBase : public engine::Component {
 public:
  /// With a short rest on the last view.
  float totalTime() const { return FlightTime() + p_delayedTime; }
  /// Turns the player's rig back, for a flight that is cut short.
  virtual void ResetUpdateTarget();

  /// The main camera, if left empty.
  engine::Ref<engine::Camera> showCamera;
  engine::Ref<engine::SceneObject> lookTarget;
  /// The player's rig, which is turned along so that play starts facing the way that the flight ended.
  engine::Ref<engine::SceneObject> updateTarget;
  engine::Quat localUpdateTargetRotate;

 protected:
  virtual float FlightTime() const = 0;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;

  /// It becomes the current control, and is started, when its camera goes live.
  void AddControl(std::shared_ptr<CameraAnimationControlBase> control);
  virtual void OnControlStarted(bool isLast) {}
  void AdvanceControl(float deltaTime);
  void TurnRigWith(const engine::SceneObject& camera);

 private:
  static constexpr float p_delayedTime = 0.5f;

  engine::Ref<engine::CameraBrain> brain;
  std::vector<std::shared_ptr<CameraAnimationControlBase>> s_controllGroup;
  std::shared_ptr<CameraAnimationControlBase> s_currentControl;
};

}  // namespace Ludra
