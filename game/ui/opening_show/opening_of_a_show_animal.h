#pragma once

#include "engine/scene/component.h"
#include "game/ui/opening_show/opening_of_a_show_base.h"

class TargetObject;

namespace engine {
class Camera;
}

namespace Ludra {
class CameraAnimationModeBase;
}

/// The opening show of a hunt or a range.
class OpeningOfAShow_Animal : public Ludra::OpeningOfAShowBase {
 public:
  using OpeningOfAShowBase::OpeningOfAShowBase;

  /// Chosen for the first camera mode and kept for the later ones.
  engine::Ref<TargetObject> lookTarget;
  /// Of the player's rig, before the show turned it.
  engine::Quat resetRotation;
};

/// Puts the camera at a fixed local pose.
class OpeningOfAShowStep_Ainmal01 : public Ludra::OpeningOfAShowStepBase {
 public:
  OpeningOfAShowStep_Ainmal01(engine::Ref<engine::Camera> showCamera, engine::Vec3 position, engine::Quat rotate,
                              EventDelegate OnEnterEvent);

 private:
  void OnEnter() override;

  engine::Ref<engine::Camera> s_showCamera;
  engine::Vec3 s_position;
  engine::Quat s_rotate;
};

/// Runs a camera mode until the show is moved on from outside.
class OpeningOfAShowStep_Ainmal02 : public Ludra::OpeningOfAShowStepBase {
 public:
  /// May give no mode.
  using ModeFactory = std::function<engine::Ref<Ludra::CameraAnimationModeBase>()>;

  OpeningOfAShowStep_Ainmal02(ModeFactory CreatCameraAnimationModeFunc, EventDelegate OnEnterEvent);

  void Skip() override;

 protected:
  void OnEnter() override;
  void OnExit() override;

  engine::Ref<Ludra::CameraAnimationModeBase> s_VirtualCameraMode;

 private:
  ModeFactory s_CreatCameraAnimationModeFunc;
};

/// Runs a camera mode to its end, then broadcasts "OpeningOfAShowPlay".
class OpeningOfAShowStep_Ainmal03 : public OpeningOfAShowStep_Ainmal02 {
 public:
  using OpeningOfAShowStep_Ainmal02::OpeningOfAShowStep_Ainmal02;

 private:
  void OnEnter() override;
  void OnExit() override;

  engine::RoutineHandle s_cameraAnimationEndCoro;
};
