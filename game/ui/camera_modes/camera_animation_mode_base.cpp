/*
 * Runs a group of camera controls, switching between them when the brain reports that a virtual
 * camera has gone live. The matching control becomes current and is started; each frame then
 * advances it and turns updateTarget, if there is one, to its camera's rotation. Until a camera of
 * the group goes live, no control advances.
 */
#include "game/ui/camera_modes/camera_animation_mode_base.h"

#include "engine/camera/camera_brain.h"
#include "engine/render/camera.h"
#include "engine/routine/time.h"
#include "game/ui/camera_modes/camera_animation_control.h"

namespace Ludra {

void CameraAnimationModeBase::ResetUpdateTarget() {
  if (updateTarget) updateTarget->SetRotation(localUpdateTargetRotate);
}

void CameraAnimationModeBase::OnFirstFrame() {
  if (!showCamera) showCamera = engine::Camera::Main();
  brain = GrammarSugar::InspectComponent<engine::CameraBrain>(showCamera->Object());
  brain->onCameraActivated.Add(this, [this](engine::Ref<engine::VirtualCamera> live) {
    for (const auto& control : s_controllGroup) {
      if (control->Camera() != live) continue;
      // Set before the calls below, so that OnControlStarted already finds the new control in
      // place.
      s_currentControl = control;
      control->Start();
      // True for the control added last, so controls have to be added in playing order.
      OnControlStarted(control == s_controllGroup.back());
    }
  });
}

void CameraAnimationModeBase::OnFrame() { AdvanceControl(engine::Time::Delta()); }

void CameraAnimationModeBase::OnDisable() {
  if (brain) brain->DestroyNow();
}

void CameraAnimationModeBase::AddControl(std::shared_ptr<CameraAnimationControlBase> control) {
  s_controllGroup.push_back(std::move(control));
}

void CameraAnimationModeBase::AdvanceControl(float deltaTime) {
  if (!s_currentControl) return;
  s_currentControl->Advance(deltaTime);
  TurnRigWith(s_currentControl->Camera()->Object());
}

void CameraAnimationModeBase::TurnRigWith(const engine::SceneObject& camera) {
  if (updateTarget) updateTarget->SetRotation(camera.Rotation());
}

}  // namespace Ludra
