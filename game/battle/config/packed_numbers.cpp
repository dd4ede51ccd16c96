/*
 * Splits at '|' first and at the separator within each group, so "1:2|x:4" with ':' gives {1, 2}
 * and {0, 4}.
 */
#include "game/battle/config/packed_numbers.h"

#include "engine/base/format.h"

std::vector<std::vector<int>> PackedNumbers(std::string_view text, char separator) {
  std::vector<std::vector<int>> groups;
  for (const std::string& group : engine::Split(text, '|')) {
    std::vector<int>& numbers = groups.emplace_back();
    if (group.empty()) continue;
    for (const std::string& piece : engine::Split(group, separator)) {
      numbers.push_back(engine::ParseInt(piece).value_or(0));
    }
  }
  return groups;
}
