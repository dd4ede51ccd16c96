#pragma once

#include "engine/base/lifetime.h"
#include "engine/routine/routine.h"
#include "game/core/local_data/match_types.h"
#include "game/core/not_built.h"

/// The way into a battle field.
class StaticObjectManager {
 public:
  static void LoadBattleField(int levelId, GameType gametype) { NotBuilt("StaticObjectManager::LoadBattleField"); }
  /// Takes the arms and the weapon out of the scene, so that the next battle can use them.
  static void safeReuse() { NotBuilt("StaticObjectManager::safeReuse"); }
  /// Forgets the field that was loaded last. None is kept yet.
  static void safeFree() {}
  static engine::Routine SwapWeapon(int weaponId, bool isRewardWeapon, bool showGunPower,
                                    engine::Action<bool> callback) {
    NotBuilt("StaticObjectManager::SwapWeapon");
    co_return;
  }
};
