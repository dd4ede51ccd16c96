#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

class SafeCallBackCountDown;

/// Glides a camera between the viewpoints around a weapon on show.
class CameraAroundPoints {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;

  CameraAroundPoints(engine::Vec3 resetPosition, engine::Quat resetRotation, std::vector<ObjectRef> point);

  /// Nothing happens when there is no such point.
  void CreatMove(ObjectRef target, int index, float time);
  void Reset(ObjectRef target, float time) { Move(s_resetPosition, s_resetRotation, target, time); }
  /// Takes over from a move that is still running.
  void Move(engine::Vec3 endP, engine::Quat endR, ObjectRef target, float time);

 private:
  std::vector<ObjectRef> s_pointArray;
  engine::Vec3 s_resetPosition;
  engine::Quat s_resetRotation;
  std::shared_ptr<SafeCallBackCountDown> s_moveCoro;
};
