#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Particles;
}

/// The marker on the ground where a grenade would land. It follows "GRENADE_MOVE_EFFECT" (Vec3, float, float) and goes
/// back on "GRENADE_SHOW_EFFECT".
class GrenadeAttackRangeCtrl : public engine::Component {
 public:
  /// `distance` is that of the longest throw; the marker starts half way.
  void ShowEffect(bool show, float distance = 0);
  /// `rot` holds pitch and yaw. The throw is longest at pitch `min` and shortest at `max`.
  void MoveEffect(engine::Vec3 rot, float min, float max);
  void RestoreEffectPos();
  engine::Vec3 GetGrenadeEffectCenter() const { return effect->Position(); }

 private:
  ENGINE_COMPONENT(GrenadeAttackRangeCtrl, effect, mBeyondLength);

  void OnCreate() override;

  engine::Ref<engine::SceneObject> effect;
  /// Added to every throw.
  float mBeyondLength = 0;

  std::vector<engine::Ref<engine::Particles>> mPs;
  float mDistanceMaxTarget = 0;
  engine::Vec3 mOriginCenterPos;
};
