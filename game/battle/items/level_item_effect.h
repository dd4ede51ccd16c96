#pragma once

#include "game/core/not_built.h"
#include "game/lobby/sequence/main_map_show_controller.h"

namespace corvane {
struct LevelItemDefine;
}

/// Applies the items that the player takes into a battle. A null row does nothing.
class LevelItemEffect {
 public:
  static void EffectPlay(const corvane::LevelItemDefine* row, bool isFree) { NotBuilt("LevelItemEffect::EffectPlay"); }
  /// The same behind a step of `stepController`.
  static void EffectPlayQueue(const corvane::LevelItemDefine* row, bool isFree) {
    NotBuilt("LevelItemEffect::EffectPlayQueue");
  }

  static inline MainMapShowController stepController;
};
