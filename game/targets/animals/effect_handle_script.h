#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "game/data/tables/target_rows.h"
#include "game/targets/animals/animal_types.h"

class DelayDisable;
class NormalBehavior;

/// Plays the dust and splashes of a creature's kind. A kind without a `TargetEffect` row has none.
class EffectHandleScript : public engine::Component {
 public:
  /// Its dead body has met ground or water.
  void Land(OnRegion region, engine::Vec3 position);
  void FallEffectAsh(engine::Vec3 position);
  void FallEffectWater(engine::Vec3 position);
  /// The splash of a running foot.
  void WaterFlowerEffect(engine::Vec3 position);
  void RunEffect(engine::Vec3 position);
  /// Running dust is a single puff, so there is nothing to switch as the ground changes.
  void RunEffectAsh() {}
  void CloseRunEffectAsh() {}

  void EffectPlay(int effectID, engine::Vec3 position);
  /// Mounts the effect on the creature, where it stays until stopped. Empty for an unknown id.
  engine::Ref<DelayDisable> EffectPlay(int effectID);

  const corvane::TargetEffectDefine& TargetEffectDefine() const;
  bool isCollision() const { return s_isCollision; }
  void SetIsCollision(bool value);

  engine::Ref<NormalBehavior> normalBehavior;
  /// Where the body landed.
  OnRegion onRegion = OnRegion::None;
  engine::Signal<OnRegion> OnisCollisionChange;

 private:
  ENGINE_COMPONENT(EffectHandleScript, normalBehavior);

  bool s_isCollision = false;
};
