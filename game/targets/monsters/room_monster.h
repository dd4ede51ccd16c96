#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/types/global_types.h"

class PracticeHeamalStrans;
class TargetObject;

/// What a room monster's template says of it beyond its table row: its kind, the paths that it takes, its sounds and
/// effects, and what it leaves behind.
class RoomMonster : public engine::Component {
 public:
  /// The template's own part of a monster target, if it has one.
  static engine::Ref<RoomMonster> Of(const TargetObject& target);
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
  /// A monster with a blast carries a warning over its head and goes off at its attack point, taking `blastDamage` of
  /// the player's life and paying nothing. Shot first, it goes off where it stands and takes `splashDamage` of the life
  /// of every target of its wave within `blastRadius`.
  int blastDamage = 0;
  int splashDamage = 0;
  float blastRadius = 4;
  std::string blastEffect, blastSound;

  bool IsBlasting() const { return blastDamage > 0; }
  /// Blows the monster up, once: at the player when `atPlayer`, else because it was shot down.
  void GoOff(bool atPlayer);
  bool WentOffAtPlayer() const { return wentOffAtPlayer; }

  /// A monster may let a swarm loose when it comes in, which hands `swarmBuff` to its wave, and leave a cloud where it
  /// dies, which hands `cloudBuff` to the nearest monster within `cloudRadius`. Both are templates of effects.
  std::string swarm, cloud;
  int swarmBuff = 0, cloudBuff = 0;
  float cloudRadius = 5;
  /// Spawns its cloud, once it has died.
  void LeaveCloud();

  /// A monster may come in with `shieldCount` defence bullets of the TargetData row `shieldRow` circling it, each worth
  /// `shieldDefence`; it takes no harm until they are all shot down, and they go when it dies.
  int shieldRow = 0, shieldCount = 0, shieldDefence = 1;
  float shieldRadius = 1.4f;
  bool IsShielded() const;

  /// Its life bar over its head, from the first hit on.
  engine::Ref<PracticeHeamalStrans> lifebar;

 private:
  ENGINE_COMPONENT(RoomMonster, monsterType, pathType, passDoorTime, showSound, moveEffect, moveEffectAttach, moveSound,
                   coins, dropItem, dropChance, blastDamage, splashDamage, blastRadius, blastEffect, blastSound, swarm,
                   swarmBuff, cloud, cloudBuff, cloudRadius, shieldRow, shieldCount, shieldDefence, shieldRadius);

  void OnFrame() override;

  engine::Ref<TargetObject> monster;
  void RaiseShields();

  std::vector<engine::Ref<TargetObject>> shields;
  bool shielded = false, warned = false, swarmed = false, clouded = false, wentOff = false, wentOffAtPlayer = false;
};
