#pragma once

#include <functional>
#include <vector>

#include "tools/playtest/session.h"

class TargetObject;

namespace playtest {

class Bot;

/// The living monsters and thrown bullets of a practice battle's wave that are inside the room, nearest first.
std::vector<engine::Ref<TargetObject>> Foes();
/// Whether the practice battle has ended, or none is under way.
bool PracticeEnded();
/// Shoots at the first of these that the gun can reach; false if there was none.
bool ShootFirstOf(Bot& bot, const std::vector<engine::Ref<TargetObject>>& foes);
/// Shoots at the nearest foe that the gun can reach and harm.
bool ShootNearestFoe(Bot& bot);
/// Shoots the nearest foe that the gun can reach until the battle has ended, and calls `onShot` after each shot.
void FightPractice(Session& game, Bot& bot, const std::function<void()>& onShot = {});

}  // namespace playtest
