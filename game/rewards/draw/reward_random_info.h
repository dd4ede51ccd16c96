#pragma once

#include "game/data/state/battle_types.h"

/// The results of the draws before levels.
class RewardRandomInfo {
 public:
  /// The item id of doubled gold. Lower ids are weapons, and higher ones triple the gold.
  static constexpr int kDoubleGold = 100;

  /// 0 when the level has no result.
  static int GetRewardItemID(int level);
  static LotteryResults CheckReward(int level) { return LotteryResults{GetRewardType(GetRewardItemID(level))}; }
  /// 0 for nothing, 1 for a weapon and 2 for a currency.
  static int GetRewardType(int id) { return id <= 0 ? 0 : id < kDoubleGold ? 1 : 2; }
};
