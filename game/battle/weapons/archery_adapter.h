#pragma once

#include "engine/scene/component.h"

namespace corvane {
class BulletController;
}

class AimController;

/// Hangs the visible bullet on the projectile that carries every shot, and tells it how the shot goes.
class ArcheryAdapter : public engine::Component {
 protected:
  void OnCreate() override;

 private:
  ENGINE_COMPONENT(ArcheryAdapter);

  engine::Routine LoadBullet(engine::Ref<AimController> aim);

  engine::Ref<corvane::BulletController> currBullet;
};
