/*
 * Sets up a virtual camera for each stage and moves it while that stage runs. Constructors build
 * or look up the parts and aim the camera, Start rewinds the stage, and Advance updates what
 * changes from frame to frame. The two path controls leave the travel to a cart with a set speed,
 * while the third works out the camera's follow offset itself.
 */
#include "game/ui/camera_modes/camera_animation_control.h"

namespace Ludra {
namespace {

template <class T>
engine::Ref<T> AddPart(std::string name, engine::Ref<engine::SceneObject> parent) {
  return engine::SceneObject::Create(std::move(name), std::move(parent))->Add<T>();
}

void Launch(engine::PathCart& cart, float seconds) {
  // Position runs from 0 to 1 along the path, so a stage of 4 s gets a speed of 0.25. A stage of
  // no length puts the cart at the end at once, which also avoids dividing by zero.
  cart.position = seconds > 0 ? 0 : 1;
  cart.speed = seconds > 0 ? 1 / seconds : 0;
}

}  // namespace

// In the body, camera is the parameter, which hides the member. The initializer therefore has to
// copy it; a move would leave the body with an empty reference.
CameraAnimationControlBase::CameraAnimationControlBase(engine::Ref<engine::VirtualCamera> camera, ObjectRef lookTarget,
                                                       float stageTime, float fov)
    : camera(camera), s_stageTime(stageTime) {
  camera->lookAt = std::move(lookTarget);
  camera->fieldOfView = fov;
}

PathCameraAnimationControl::PathCameraAnimationControl(ObjectRef parentRoot, ObjectRef lookTarget, Place getStartPos,
                                                       Place getEndPos, float stageTime, float fov)
    : CameraAnimationControlBase(AddPart<engine::VirtualCamera>("PathVirtualCamera", parentRoot), lookTarget, stageTime,
                                 fov),
      s_dollyCart(AddPart<engine::PathCart>("DollyCart", parentRoot)),
      s_smoothPath(AddPart<engine::SmoothPath>("SmoothPath", parentRoot)),
      s_getStartPos(std::move(getStartPos)),
      s_getEndPos(std::move(getEndPos)) {
  const engine::SceneObject& space = s_smoothPath->Object();
  // Waypoints are local to the path, while the places are in the world. The members are called
  // here because the parameters have already been moved from.
  s_smoothPath->waypoints = {space.PointToLocal(s_getStartPos()), space.PointToLocal(s_getEndPos())};
  s_dollyCart->path = s_smoothPath;
  s_dollyCart->Object().SetPosition(s_getStartPos());
  camera->follow = &s_dollyCart->Object();
  camera->path = s_smoothPath;
}

void PathCameraAnimationControl::Start() {
  Launch(*s_dollyCart, s_stageTime);
  // The start may have moved since construction, so it is read again and then stays fixed for the
  // stage.
  s_smoothPath->waypoints.front() = s_smoothPath->Object().PointToLocal(s_getStartPos());
}

void PathCameraAnimationControl::Advance(float deltaTime) {
  // Read each frame, so that the path keeps leading to an end that moves.
  s_smoothPath->waypoints.back() = s_smoothPath->Object().PointToLocal(s_getEndPos());
}

PathCameraAnimationControlPrefab::PathCameraAnimationControlPrefab(ObjectRef parentRoot, ObjectRef lookTarget,
                                                                   const Place& getStartPos, float stageTime, float fov,
                                                                   bool isAutoAddInitialPoint)
    : CameraAnimationControlBase(parentRoot->Child("PathVirtualCamera")->Get<engine::VirtualCamera>(), lookTarget,
                                 stageTime, fov),
      s_dollyCart(parentRoot->Child("DollyCart")->Get<engine::PathCart>()) {
  constexpr int kResolution = 22;
  // Holds the cart still until Start launches it.
  s_dollyCart->speed = 0;
  if (!isAutoAddInitialPoint) return;
  const auto path = parentRoot->Child("SmoothPath")->Get<engine::SmoothPath>();
  // The start is read just this once, so later moves of that place don't change the path.
  path->waypoints.insert(path->waypoints.begin(), path->Object().PointToLocal(getStartPos()));
  path->resolution = kResolution;
}

void PathCameraAnimationControlPrefab::Start() { Launch(*s_dollyCart, s_stageTime); }

AroundCameraAnimationControl::AroundCameraAnimationControl(ObjectRef parentRoot, ObjectRef lookTarget,
                                                           engine::Vec3 startPos, engine::Vec3 endPos, float stageTime,
                                                           float fov)
    : CameraAnimationControlBase(AddPart<engine::VirtualCamera>("AroundVirtualCamera", parentRoot), lookTarget,
                                 stageTime, fov),
      s_startPos(startPos),
      s_endPos(endPos) {
  camera->follow = lookTarget;
  camera->followOffset = startPos;
}

void AroundCameraAnimationControl::Advance(float deltaTime) {
  timer += deltaTime;
  // After 0.5 s of a 2 s stage the offset is a quarter of the way; a stage of no length goes
  // straight to the end offset.
  camera->followOffset = engine::Lerp(s_startPos, s_endPos, s_stageTime > 0 ? timer / s_stageTime : 1);
}

}  // namespace Ludra
