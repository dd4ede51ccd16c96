/*
 * Gives the state tests short names for the shared battle, progress and player objects, on top of
 * the empty save folder and stopped clock of SaveFixture.
 */
#pragma once

#include "game/core/global.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "tests/game/data/save/save_fixture.h"

/// A fresh install with a few rows in its tables, and no scene.
class StateFixture : public SaveFixture {
 protected:
  using ShootPhase = Qel::Data::ShootPhase;

  static BattleDataSource& battle() { return BattleDataSource::Instance(); }
  static GlobalDataSource& global() { return GlobalDataSource::Instance(); }
  static Qel::Data::PlayerProxy& proxy() { return Qel::Data::PlayerProxy::Instance(); }

  // Replaces the level's medal record only; star and medal totals stay as they were.
  static void StoreMedal(int levelID, ShootPhase medal) {
    proxy().levelMedalHelper[levelID] = {levelID, static_cast<int16_t>(medal)};
  }
};
