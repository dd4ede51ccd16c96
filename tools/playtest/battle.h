#pragma once

#include "tools/playtest/session.h"

class PlayerInfo;
class ShootView;

namespace playtest {

/// What the weapon in use for a level is like when it starts.
enum class Fitting {
  /// Upgraded until it has what the level asks for, as a player who buys what each level asks for will have it.
  AsAsked,
  /// As every player gets it, which may be short of what the level asks for.
  AsGiven,
};

/// Boots with a save in which the levels before this one are passed, logs in and starts the level with these level
/// items. Returns when the loading screen has gone.
void EnterLevel(Session& game, int level, const std::vector<int>& items = {}, Fitting fitting = Fitting::AsAsked);
/// Waits until a battle that is on its way can be seen.
void WaitForBattle(Session& game);
/// Whether a panel that ends a battle is open.
bool ShowsResult();
/// Waits for such a panel, turning down a revive if one is offered.
void WaitForResult(Session& game);

/// Of the battle that is being played.
ShootView& BattleView();
PlayerInfo& BattlePlayer();

}  // namespace playtest
