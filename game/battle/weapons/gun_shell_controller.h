#pragma once

#include "engine/scene/object_template.h"

namespace engine {
class RigidBody;
}

/// A spent case that tumbles out of a weapon, rings, and is gone.
class GunShellController : public engine::Component {
 public:
  /// Throws a new case along the outlet's forward axis.
  static void SpawnFromWeapon(const engine::SceneObject& shellOuter, const engine::ObjectTemplate& shellObj);
  /// Throws a recycled case the same way or, if `isDisorderly`, roughly to the side.
  static void SpawnFromWeapon(const engine::SceneObject& shellOuter, const engine::ObjectTemplate& shellObj,
                              bool isDisorderly);

 private:
  ENGINE_COMPONENT(GunShellController, shellRigi);

  void Configure(engine::Vec3 outForce);
  void AddTorque(float value);
  void RemoveShell();
  void ReturnObjToPool();

  engine::Ref<engine::RigidBody> shellRigi;
  bool pooled = false;
};
