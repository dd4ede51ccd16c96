/*
 * Holds the daily limit and the waiting times of each offer in two fixed tables, and looks up the
 * wait that follows a given use. A new `DayKey` needs a non-empty list of waits, because the
 * lookup throws on a missing key and reads the last entry.
 */
#include "game/data/save/day_tool.h"

#include <algorithm>

namespace Tool {

const std::map<DayKey, uint8_t>& DayTool::DayPlayCountArray() {
  static const std::map<DayKey, uint8_t> limits = {
      {DayKey::GetGoldFree, 20},  {DayKey::GetGoldAD, 20}, {DayKey::GetCoinAD, 30},
      {DayKey::GetDiamondAD, 30}, {DayKey::GetMoney, 30},
  };
  return limits;
}

const std::map<DayKey, std::vector<uint16_t>>& DayTool::SpaceTimeArray() {
  static const std::map<DayKey, std::vector<uint16_t>> waits = {
      {DayKey::GetGoldFree, {180}},
      {DayKey::GetGoldAD, {180}},
      {DayKey::GetCoinAD, {0}},
      {DayKey::GetDiamondAD, {0}},
      {DayKey::GetMoney, {30, 120, 300, 180}},
  };
  return waits;
}

uint16_t DayTool::GetSpaceTimeByDayKey(DayKey dayKey, int count) {
  // Without this, a count of 0 would index before the first entry.
  if (count <= 0) return 0;
  const std::vector<uint16_t>& waits = SpaceTimeArray().at(dayKey);
  // For `GetMoney`, the third use gives 300, and the tenth is capped at entry 4, giving 180.
  return waits[std::min<std::size_t>(waits.size(), count) - 1];
}

}  // namespace Tool
