#pragma once

/// The side modes whose battles are ordinary target-practice levels with a flag of their own.
enum class SideMode { None, Ranking, Dungeon };

/// Starts a side mode's battle with the usual gear, in the hand the player last shot with. Returns false, and does
/// nothing, while an earlier start is still on its way, so that a second tap cannot load the field twice.
bool StartSideModeBattle(int levelId, SideMode mode, int dungonCellIndex = 0);
