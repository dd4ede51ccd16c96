/*
 * Numbers the groups from 0, and an empty group still takes a number: "3||5" puts 5 in wave 2, so
 * LastRound gives 2.
 */
#include "game/battle/config/round_target.h"

#include <algorithm>

#include "game/battle/config/packed_numbers.h"

engine::OrderedMap<int, int> RoundTarget::GetRoundTargetDict(std::string_view str) {
  engine::OrderedMap<int, int> rounds;
  int round = 0;
  for (const std::vector<int>& group : PackedNumbers(str, '&')) {
    for (int targetID : group) rounds.emplace(targetID, round);
    ++round;
  }
  return rounds;
}

int RoundTarget::LastRound(std::string_view str) {
  int last = 0;
  for (const auto& [targetID, round] : GetRoundTargetDict(str)) last = std::max(last, round);
  return last;
}
