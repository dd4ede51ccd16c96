#pragma once

#include "engine/camera/virtual_camera.h"

namespace Ludra {

struct GrammarSugar {
  static void SetParentAndRest(engine::SceneObject& transform, engine::Ref<engine::SceneObject> parent) {
    transform.SetParent(std::move(parent));
    transform.ResetLocalPose();
  }
  template <class T>
  static engine::Ref<T> InspectComponent(engine::SceneObject& object) {
    return object.GetOrAdd<T>();
  }
};

/// Moves one virtual camera through one stage of a level's opening flight.
class CameraAnimationControlBase {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;
  /// Gives a place in the world, which may move.
  using Place = std::function<engine::Vec3()>;

  virtual ~CameraAnimationControlBase() = default;

  engine::Ref<engine::VirtualCamera> Camera() const { return camera; }
  /// When its camera goes live.
  virtual void Start() = 0;
  virtual void Advance(float deltaTime) {}

 protected:
  CameraAnimationControlBase(engine::Ref<engine::VirtualCamera> camera, ObjectRef lookTarget, float stageTime,
                             float fov);

  engine::Ref<engine::VirtualCamera> camera;
  float s_stageTime;
};

/// Flies in a straight line between two places.
class PathCameraAnimationControl : public CameraAnimationControlBase {
 public:
  PathCameraAnimationControl(ObjectRef parentRoot, ObjectRef lookTarget, Place getStartPos, Place getEndPos,
                             float stageTime, float fov);

  void Start() override;
  void Advance(float deltaTime) override;

 private:
  engine::Ref<engine::PathCart> s_dollyCart;
  engine::Ref<engine::SmoothPath> s_smoothPath;
  Place s_getStartPos;
  Place s_getEndPos;
};

/// Flies along the path of the children "PathVirtualCamera", "DollyCart" and "SmoothPath".
class PathCameraAnimationControlPrefab : public CameraAnimationControlBase {
 public:
  PathCameraAnimationControlPrefab(ObjectRef parentRoot, ObjectRef lookTarget, const Place& getStartPos,
                                   float stageTime, float fov, bool isAutoAddInitialPoint);

  void Start() override;

 private:
  engine::Ref<engine::PathCart> s_dollyCart;
};

/// Sweeps past the target, from one offset to another.
class AroundCameraAnimationControl : public CameraAnimationControlBase {
 public:
  AroundCameraAnimationControl(ObjectRef parentRoot, ObjectRef lookTarget, engine::Vec3 startPos, engine::Vec3 endPos,
                               float stageTime, float fov);

  void Start() override { timer = 0; }
  void Advance(float deltaTime) override;

 private:
  engine::Vec3 s_startPos;
  engine::Vec3 s_endPos;
  float timer = 0;
};

}  // namespace Ludra
