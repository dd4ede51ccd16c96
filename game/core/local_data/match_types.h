#pragma once

#include <cstdint>

enum class Hand { LeftHand, RightHand };
enum class GameMode { Watch, Play };
enum class GameType { TargetPractice, ActualCombat };

namespace Qel::Data {

/// How a match ended; the best one of a level is its medal.
enum class ShootPhase : uint8_t { None, Fail, Copper, Silver, Gold, Crown };
enum class WinOrLose { Win, Lose };

}  // namespace Qel::Data
