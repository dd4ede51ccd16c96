#pragma once

#include "game/core/utils/geometry.h"

namespace engine {
class SceneObject;
}

/// The lob of a grenade, timed on the game clock from when it is made.
class GrenadeArc {
 public:
  GrenadeArc(engine::Vec3 start, engine::Vec3 end, float seconds);

  /// Puts the grenade where it is by now, and says whether it has arrived.
  bool Carry(engine::SceneObject& grenade) const;

 private:
  Qel::Util::Bezier mBezier;
  float mStartTime;
  float mSetpTime;
};
