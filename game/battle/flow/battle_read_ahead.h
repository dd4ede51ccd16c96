#pragma once

#include "engine/base/lifetime.h"
#include "engine/routine/routine.h"

class TargetManager;

namespace corvane {
struct LevelDefine;
struct WeaponDefine;
}  // namespace corvane

/// Reads, a few a frame under the loading screen, what a battle loads on first use: its weapon's sounds and rounds,
/// its targets' sounds and effects, and the panels and sounds of every battle. Each is the very resource that the game
/// asks for later, kept by the resource cache and, for sounds, by the sound loader.
engine::Routine ReadBattleAhead(engine::Ref<TargetManager> targets, const corvane::WeaponDefine* weapon);

/// Reads the templates of the targets that building the level may make, one in each frame from the next, so that the
/// frame that builds them only makes them.
engine::Routine ReadTargetsAhead(const corvane::LevelDefine* level);
