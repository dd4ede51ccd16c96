#pragma once

#include "tools/playtest/session.h"

namespace playtest {

/// Plays on through the real screens until that normal level is passed, taking the levels and hunts that the game
/// offers. Starts at the splash screen or in the lobby, ends in the lobby, and returns the number of battles.
int PlayCampaign(Session& game, int lastLevel);

/// Taps through the panel that is open before a level, and whatever follows it, until the battle shows.
void StartOfferedLevel(Session& game);
/// Takes a battle's result without an advert, and returns when the lobby's scene has loaded.
void LeaveBattle(Session& game);

}  // namespace playtest
