#pragma once

#include "game/targets/breakable/chunked_target.h"

/// A target that is swapped for its chunks when it is hit.
class destruction : public ChunkedTarget {
 public:
  float hit(Result sr, Shot data, int life, engine::Vec2 direction) override { return death(sr, data); }
  float death(Result sr, Shot data) override;
  void Crushing();
  void DestructObject();

  /// Whether a projectile that hits it vanishes without leaving a mark.
  bool HiddenScarInTheMomentOfHit = false;

 private:
  ENGINE_COMPONENT(destruction, HiddenScarInTheMomentOfHit, DestroyAftertime, time, AutoDestroy, AutoDestTime);

  void OnFirstFrame() override;

  /// How long the chunks last, and whether the target is destroyed then.
  float time = 15;
  bool DestroyAftertime = true;
  /// Whether it breaks by itself, and how soon.
  bool AutoDestroy = true;
  float AutoDestTime = 2;
};
