/*
 * Camera steps for the opening show. The first puts a given camera in a fixed pose; the second
 * creates a camera mode on entry and destroys it on exit. The third builds on the second and also
 * broadcasts the message once the mode's total time has passed.
 */
#include "game/ui/opening_show/opening_of_a_show_animal.h"

#include "engine/message/bus.h"
#include "engine/render/camera.h"
#include "game/core/game.h"
#include "game/ui/camera_modes/camera_animation_mode_base.h"

namespace {

void MoveShowOn() { engine::Bus::Broadcast("OpeningOfAShowPlay"); }

}  // namespace

OpeningOfAShowStep_Ainmal01::OpeningOfAShowStep_Ainmal01(engine::Ref<engine::Camera> showCamera, engine::Vec3 position,
                                                         engine::Quat rotate, EventDelegate OnEnterEvent)
    : s_showCamera(std::move(showCamera)), s_position(position), s_rotate(rotate) {
  EnterEvent = std::move(OnEnterEvent);
}

void OpeningOfAShowStep_Ainmal01::OnEnter() {
  s_showCamera->Object().SetLocalPosition(s_position);
  s_showCamera->Object().SetLocalRotation(s_rotate);
}

OpeningOfAShowStep_Ainmal02::OpeningOfAShowStep_Ainmal02(ModeFactory CreatCameraAnimationModeFunc,
                                                         EventDelegate OnEnterEvent)
    : s_CreatCameraAnimationModeFunc(std::move(CreatCameraAnimationModeFunc)) {
  EnterEvent = std::move(OnEnterEvent);
}

void OpeningOfAShowStep_Ainmal02::Skip() {
  if (s_VirtualCameraMode) s_VirtualCameraMode->ResetUpdateTarget();
}

void OpeningOfAShowStep_Ainmal02::OnEnter() {
  // Without a factory the mode is null, which `Skip` and `OnExit` allow for.
  s_VirtualCameraMode = s_CreatCameraAnimationModeFunc ? s_CreatCameraAnimationModeFunc() : nullptr;
}

void OpeningOfAShowStep_Ainmal02::OnExit() {
  if (s_VirtualCameraMode) s_VirtualCameraMode->Object().DestroyNow();
}

void OpeningOfAShowStep_Ainmal03::OnEnter() {
  OpeningOfAShowStep_Ainmal02::OnEnter();
  // Drops a call left from an earlier entry, which would otherwise move the show on too early.
  corvane::Game::CancelCall(s_cameraAnimationEndCoro);
  const auto mode = s_VirtualCameraMode;
  // With no mode there is no animation to wait for, so the show moves on at once.
  if (!mode) return MoveShowOn();
  // A mode that is gone went with its battle, and the next battle's show must not hear of it.
  s_cameraAnimationEndCoro = corvane::Game::DelayedCall(
      nullptr,
      [mode] {
        if (mode) MoveShowOn();
      },
      mode->totalTime());
}

void OpeningOfAShowStep_Ainmal03::OnExit() {
  // Leaving before the time is up must not let the pending call broadcast during a later step.
  corvane::Game::CancelCall(s_cameraAnimationEndCoro);
  OpeningOfAShowStep_Ainmal02::OnExit();
}
