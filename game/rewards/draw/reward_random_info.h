#pragma once

#include "game/core/types/battle_types.h"
#include "game/core/types/reward_info.h"

/// The odds of the draws before levels, and their stored results.
class RewardRandomInfo {
 public:
  /// By draw number, from 1.
  using Table = std::map<int, RewardInfo>;

  /// Lower item ids are weapons.
  static constexpr int kDoubleGold = 100;
  static constexpr int kTripleGold = 200;
  static constexpr int kFirstStageReward = 300;
  static constexpr int maxCount = 5;

  /// A weapon that is taken out of these stays out for the rest of the run.
  static Table& RandomInfoRifle();
  static Table& RandomInfoShotGun();

  /// The number of the next draw, up to `maxCount`.
  static int RandomCount();
  static void SetRandomCount(int count);

  static void SetRewardID(int level, int rewardId);
  static void SetRewardID_stage(int stageID, int rewardId);
  /// 0 when there is no result.
  static int GetRewardItemID(int level);
  static int GetRewardItemID_stage(int stageID);
  static void Reset(int level);
  static void Reset_stage(int stageID);

  static LotteryResults GetRewardType(int id);
  static LotteryResults CheckReward(int level) { return GetRewardType(GetRewardItemID(level)); }
  /// Whether the player does not own it.
  static bool IsTrailWeapon(int weaponID);
};
