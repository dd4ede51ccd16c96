#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace Tool {

/// The offers that can be taken a limited number of times a day.
enum class DayKey { GetGoldFree, GetGoldAD, GetCoinAD, GetDiamondAD, GetMoney };

/// How often each offer may be taken, and how long the player waits in between.
class DayTool {
 public:
  /// The daily limit that means no limit.
  static constexpr uint8_t kUnlimited = 255;

  static const std::map<DayKey, uint8_t>& DayPlayCountArray();
  /// The seconds to wait after the first, second... use of a day; the last entry holds for all later uses.
  static const std::map<DayKey, std::vector<uint16_t>>& SpaceTimeArray();
  /// The seconds to wait after the `count`-th use of the day; 0 before the first.
  static uint16_t GetSpaceTimeByDayKey(DayKey dayKey, int count);
};

}  // namespace Tool
