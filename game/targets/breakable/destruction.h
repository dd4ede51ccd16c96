#pragma once

#include <vector>

#include "game/targets/model/animation_player.h"

/// A target that is swapped for its chunks when it is hit.
class destruction : public AnimationPlayer {
 public:
  float hit(Result sr, Shot data, int life, engine::Vec2 direction) override { return death(sr, data); }
  float death(Result sr, Shot data) override;
  bool TakesNoMark(const ShootResult&) const override { return HiddenScarInTheMomentOfHit; }
  void Crushing();
  void DestructObject();

  /// Whether a projectile that hits it vanishes without leaving a mark.
  bool HiddenScarInTheMomentOfHit = false;

 private:
  ENGINE_COMPONENT(destruction, HiddenScarInTheMomentOfHit, Chunks, HidingObjs, ExplosionForce, ChunksRotation,
                   DestroyAftertime, time, FX, AutoDestroy, AutoDestTime);

  void OnFirstFrame() override;
  /// What the chunks fly away from: the target, or whatever carries it.
  const engine::SceneObject& Frame() const;
  void Throw(engine::SceneObject& chunk) const;

  std::vector<engine::Ref<engine::SceneObject>> Chunks;
  /// Shown while it is whole.
  std::vector<engine::Ref<engine::SceneObject>> HidingObjs;
  engine::Ref<engine::SceneObject> FX;
  float ExplosionForce = 200;
  float ChunksRotation = 20;
  /// How long the chunks last, and whether the target is destroyed then.
  float time = 15;
  bool DestroyAftertime = true;
  /// Whether it breaks by itself, and how soon.
  bool AutoDestroy = true;
  float AutoDestTime = 2;
};
