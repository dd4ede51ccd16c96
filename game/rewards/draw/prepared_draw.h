#pragma once

#include <array>

#include "game/core/types/reward_info.h"

/// The outcome of a draw, which is settled before the reel turns.
class PreparedDraw {
 public:
  static constexpr int kReelLength = 7;
  using Reel = std::array<int, kReelLength>;

  /// Empty for a level whose kind of weapon has no table.
  static PreparedDraw ForLevel(int challengeID);
  static PreparedDraw ForStage();

  /// The won item, or 0.
  int rewardItemId = 0;
  /// Item ids, with the won one in the middle.
  Reel reel{};

 private:
  void Draw(const RewardInfo& odds);
  /// A weapon of that type or a lesser one that the player lacks, or else gold.
  int RandomExhibition(const RewardInfo& odds, RewardType type);
  void GetRewardItem(const RewardInfo& odds);
  void GetRewardWeapon(const RewardInfo& odds, RewardType type);
  void SetItemSortOrder();

  /// The second prize on the reel.
  int displayItemId = 0;
  /// Left out of further picks.
  int tempID = 0;
};
