#pragma once

#include <map>
#include <vector>

enum class RewardType { none, HighWeapon, MiddleWeapon, LowWeapon, HighCurrency, LowCurrency };

/// The prizes of one type.
struct RewardItem {
  std::vector<int> rewardList;
  /// A fraction of 1.
  float probability = 0;
};

/// The odds of one draw before a level.
struct RewardInfo {
  std::map<RewardType, RewardItem> rewardInfoDic;
};
