#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/scene/component.h"
#include "game/core/global_types.h"

class PracticeHeamalStrans;
class TargetObject;

/// What a room monster's template says of it beyond its table row: its kind, the paths that it takes, its sounds and
/// effects, and what it leaves behind.
class RoomMonster : public engine::Component {
 public:
  /// Joins a monster target to its walker, animation, skills and buffs, gives it its path and its life bar, and puts
  /// it behind its door. `queues` counts the monsters of each wave at each door.
  static void Bind(engine::Ref<TargetObject> target, std::map<std::pair<int, int>, int>& queues);

  GlobalTypes::MonsterType monsterType = GlobalTypes::MonsterType::Enemy;
  int pathType = 1;
  /// Seconds that its door stays open for it.
  float passDoorTime = 2;
  std::string showSound, moveEffect, moveEffectAttach, moveSound;
  /// Coins that its burst of gold pays.
  int coins = 10;
  /// The item that it drops, 0 for none, and the chance of it in per cent.
  int dropItem = 0;
  int dropChance = 0;
  /// Its life bar over its head, from the first hit on.
  engine::Ref<PracticeHeamalStrans> lifebar;

 private:
  ENGINE_COMPONENT(RoomMonster, monsterType, pathType, passDoorTime, showSound, moveEffect, moveEffectAttach, moveSound,
                   coins, dropItem, dropChance);
};
