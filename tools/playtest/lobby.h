#pragma once

#include "game/core/types/match_types.h"
#include "tools/playtest/session.h"

class ChallengeItem;

namespace playtest {

using Qel::Data::ShootPhase;

/// Stores that result of a level as its battle would, and pays for it.
void RecordResult(int level, ShootPhase phase);
/// Gives a booted game a save in which the levels up to this one were passed with that result some time ago.
void PassLevelsUpTo(int level, ShootPhase phase);
/// Logs in, past the first login's battle, and waits until the lobby takes touches.
void OpenLobby(Session& game);
/// Reloads the lobby as a battle with that result does, without playing it.
void ReturnFromBattle(Session& game, int level, ShootPhase phase);

/// Whether the lobby shows and its sequence is over.
bool IsLobbyIdle();
/// Sits through the map's sequence, tapping away whatever holds it.
void WaitForLobby(Session& game);
/// Empty while the map has no cell for the level near the screen.
engine::Ref<ChallengeItem> CellOf(int level);
/// Drags the map until the level's cell can be touched, and touches it.
void TapLevel(Session& game, int level);
/// The text of the lobby's label whose path ends that way, such as "goldNum".
std::string LobbyText(std::string_view label);

}  // namespace playtest
