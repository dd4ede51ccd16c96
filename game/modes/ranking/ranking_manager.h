#pragma once

#include "game/core/not_built.h"
#include "game/core/singleton.h"

/// The ranking race.
class RankingManager : public Singleton<RankingManager> {
 public:
  /// Draws the rivals of a new race.
  void InitRankingData() { NotBuilt("RankingManager::InitRankingData"); }

  /// From entering one of its levels until the lobby is back.
  bool IsRanking = false;
};
