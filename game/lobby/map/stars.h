#pragma once

#include <algorithm>

#include "game/core/types/match_types.h"

/// The stars that a level's medal stands for. A crown has all three.
constexpr int StarsOf(Qel::Data::ShootPhase medal) {
  return std::clamp(static_cast<int>(medal) - static_cast<int>(Qel::Data::ShootPhase::Fail), 0, 3);
}
