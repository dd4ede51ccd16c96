#pragma once

#include "game/ui/camera_modes/camera_animation_mode_base.h"

namespace engine {
class BlendListCamera;
class VirtualCamera;
}  // namespace engine

namespace Ludra {

/// Leaves the flight to its template's own cameras and clips.
class CameraAnimationMode0 : public CameraAnimationModeBase {
 public:
  void ResetUpdateTarget() override {}

 private:
  ENGINE_COMPONENT(CameraAnimationMode0, stageTime);

  float FlightTime() const override { return stageTime; }

  float stageTime = 0;
};

/// Base of the modes that sweep past the target, `distance` from it on the camera's side.
class AroundCameraAnimationMode : public CameraAnimationModeBase {
 protected:
  /// Offsets from the target.
  struct Sweep {
    engine::Vec3 start, end;
  };

  Sweep PlanSweep() const;
  std::shared_ptr<CameraAnimationControlBase> MakeSweep(engine::Ref<engine::SceneObject> parent, const Sweep& sweep,
                                                        float seconds) const;
  /// A stage that is cut to and held, and one that is blended to and never left.
  void AddStage(engine::BlendListCamera& list, std::shared_ptr<CameraAnimationControlBase> control, float hold);
  void AddLastStage(engine::BlendListCamera& list, std::shared_ptr<CameraAnimationControlBase> control);

 private:
  ENGINE_COMPONENT(AroundCameraAnimationMode, distance, startOffset, endOffset);

  float distance = 0;
  engine::Vec3 startOffset;
  engine::Vec3 endOffset;
};

/// Flies to the target, sweeps past it, and flies home.
class CameraAnimationMode1 : public AroundCameraAnimationMode {
 public:
  engine::Ref<engine::SceneObject> endPos;

 private:
  ENGINE_COMPONENT(CameraAnimationMode1, startPos, oneStageTime, secondStageTime, threeStageTime);

  float FlightTime() const override { return oneStageTime + secondStageTime + threeStageTime; }
  void OnFirstFrame() override;
  void OnControlStarted(bool isLast) override;

  engine::Vec3 startPos;
  float oneStageTime = 0;
  float secondStageTime = 0;
  float threeStageTime = 0;
};

/// Only sweeps past the target.
class CameraAnimationMode2 : public AroundCameraAnimationMode {
 public:
  void ResetUpdateTarget() override {}

 private:
  ENGINE_COMPONENT(CameraAnimationMode2, stageTime);

  float FlightTime() const override { return stageTime; }
  void OnFirstFrame() override;

  float stageTime = 0;
};

/// Points a camera that its template moves at the target.
class CameraAnimationMode3 : public CameraAnimationModeBase {
 public:
  /// The template is laid out around this, if it `isLock`.
  engine::Ref<engine::SceneObject> lockTarget;

 private:
  ENGINE_COMPONENT(CameraAnimationMode3, stageTime, virtualCamera, isLock);

  float FlightTime() const override { return stageTime; }
  void OnFirstFrame() override;
  void OnFrame() override;

  float stageTime = 0;
  engine::Ref<engine::VirtualCamera> virtualCamera;
  bool isLock = false;
};

/// Sweeps past the target, then follows its template's path.
class CameraAnimationMode4 : public AroundCameraAnimationMode {
 private:
  ENGINE_COMPONENT(CameraAnimationMode4, oneStageTime, secondStageTime, isAutoAddInitialPoint);

  float FlightTime() const override { return oneStageTime + secondStageTime; }
  void OnFirstFrame() override;

  float oneStageTime = 0;
  float secondStageTime = 0;
  /// Starts the path where the sweep ends.
  bool isAutoAddInitialPoint = false;
};

/// Flies home from wherever the camera is, while its gaze slides across the target.
class CameraAnimationMode6 : public CameraAnimationModeBase {
 public:
  void ResetUpdateTarget() override;

  engine::Ref<engine::SceneObject> endTrans;
  /// In the target's own space.
  engine::Vec3 localStartPos;
  engine::Vec3 localEndPos;

 private:
  ENGINE_COMPONENT(CameraAnimationMode6, oneStageTime);

  float FlightTime() const override { return oneStageTime; }
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;
  void SlideLookPoint();

  float oneStageTime = 0;
  engine::Ref<engine::SceneObject> lookPoint;
};

}  // namespace Ludra
