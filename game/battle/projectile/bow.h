#pragma once

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
}

class ArrowObject;

/// The holder on which the projectile waits for its shot.
class Bow : public engine::Component {
 public:
  static constexpr float MAX_DISTANCE = 100;

  /// Infinite for a projectile that does not move.
  static float GetTotalFlightTime(engine::Vec3 start, engine::Vec3 dest, float velocity);
  engine::Ref<engine::ClipPlayer> animNode() const;

  /// The crosshair's mount.
  engine::Ref<engine::SceneObject> trans_CrossFire;
  engine::Ref<ArrowObject> arrowObj;

 private:
  ENGINE_COMPONENT(Bow);
};
