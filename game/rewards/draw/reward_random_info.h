#pragma once

#include "game/core/not_built.h"

/// The results of the draws before levels.
class RewardRandomInfo {
 public:
  /// The item id of doubled gold. Lower ids are weapons, and higher ones triple the gold.
  static constexpr int kDoubleGold = 100;

  /// 0 when the level has no result.
  static int GetRewardItemID(int level) {
    NotBuilt("RewardRandomInfo::GetRewardItemID");
    return 0;
  }
  /// 0 for nothing, 1 for a weapon and 2 for a currency.
  static int GetRewardType(int id) { return id <= 0 ? 0 : id < kDoubleGold ? 1 : 2; }
};
