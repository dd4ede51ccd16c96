#pragma once

#include <string_view>

#include "engine/base/ordered_map.h"

/// Reads which targets belong to which wave: "3&4|5" puts 3 and 4 in wave 0 and 5 in wave 1.
struct RoundTarget {
  /// The wave of each target id. An id that occurs twice keeps its first.
  static engine::OrderedMap<int, int> GetRoundTargetDict(std::string_view str);
  /// The index of the last wave that has targets, or 0.
  static int LastRound(std::string_view str);
};
