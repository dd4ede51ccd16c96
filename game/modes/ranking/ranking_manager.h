#pragma once

#include "game/core/singleton.h"

/// The ranking race.
class RankingManager : public Singleton<RankingManager> {
 public:
  /// From entering one of its levels until the lobby is back.
  bool IsRanking = false;
};
