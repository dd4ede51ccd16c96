#pragma once

#include "engine/scene/component.h"

class TargetObject;

/// The mark that a shot leaves on a target. It travels hidden with the projectile.
class ArrowScar : public engine::Component {
 public:
  /// Hangs it on the head of a projectile.
  void addParent(engine::Ref<engine::SceneObject> head);
  void showScar(engine::Vec3 pos, engine::Vec3 Normal, int weaponId, engine::Ref<TargetObject> target);
  void ChangeChildLayer() { Object().SetLayerRecursively(0); }

 private:
  ENGINE_COMPONENT(ArrowScar, arrowScar, bulletDecal);

  void OnCreate() override { Object().SetActive(false); }

  engine::Ref<engine::SceneObject> arrowScar, bulletDecal;
};
