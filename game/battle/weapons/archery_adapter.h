#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object_template.h"

namespace corvane {
class BulletController;
}

class AimController;

/// Hangs the visible bullet on the projectile that carries every shot, and tells it how the shot goes.
class ArcheryAdapter : public engine::Component {
 public:
  /// A template of the model that the bullet shows, in every place where it shows one: made anew.
  static engine::Asset<engine::ObjectTemplate> BulletModel();

 protected:
  void OnCreate() override;

 private:
  ENGINE_COMPONENT(ArcheryAdapter);

  engine::Routine LoadBullet(engine::Ref<AimController> aim);

  engine::Ref<corvane::BulletController> currBullet;
};
