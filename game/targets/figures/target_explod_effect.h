#pragma once

#include "game/core/not_built.h"
#include "game/targets/model/animation_player.h"

/// The behaviour of a human figure on a range.
class TargetExplodEffect : public AnimationPlayer {
 public:
  void PlayFireworksEffects() { NotBuilt("TargetExplodEffect::PlayFireworksEffects"); }
};
