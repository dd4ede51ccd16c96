#pragma once

#include <string_view>

#include "engine/base/lifetime.h"
#include "tools/playtest/session.h"

class DungonController;

namespace playtest {

/// Turns the A/B feature of the dungeon on, before the game boots.
void SwitchDungeonOn(Session& game);
/// Boots with the dungeon switched on and open, logs in and opens the dungeon map from the lobby.
void OpenDungeon(Session& game);
engine::Ref<DungonController> Screen();
bool Passed(int cell);
/// Of all the guns carried.
int CarriedBullets();
/// Until the map shows and its flag has moved.
void WaitForMap(Session& game, std::string_view picture = {});
/// Drags the valley until the cell can be touched, and touches it.
void TapCell(Session& game, int cell);
/// Plays the battle of a cell with the bot, and comes back to the map. Returns whether it was won.
bool PlayCell(Session& game, int cell, std::string_view picture = {});
void WinCell(Session& game, int cell, std::string_view picture = {});
/// Fills the guns at a bullet cell.
void RefillAt(Session& game, int cell);
void OpenBossBox(Session& game, std::string_view picture);

}  // namespace playtest
