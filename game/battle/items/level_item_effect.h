#pragma once

#include "game/lobby/sequence/main_map_show_controller.h"

namespace corvane {
struct LevelItemDefine;
}

/// Applies the items that the player takes into a battle. A null row does nothing; an item that is not free is taken
/// from the player's stock.
class LevelItemEffect {
 public:
  static void EffectPlay(const corvane::LevelItemDefine* row, bool isFree);
  /// The same behind a step of `stepController`, which first announces the item.
  static void EffectPlayQueue(const corvane::LevelItemDefine* row, bool isFree);

  static inline MainMapShowController stepController;
};
