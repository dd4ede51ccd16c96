#pragma once

#include "game/core/not_built.h"
#include "game/core/singleton.h"

/// The rooms of a practice battle.
class BattleRoomManager : public Singleton<BattleRoomManager> {
 public:
  /// 0 while there is no room.
  int GetMaxRound() const { return 0; }
  void MatchEnemyPaths() { NotBuilt("BattleRoomManager::MatchEnemyPaths"); }
};
