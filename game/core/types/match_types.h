#pragma once

#include <cstdint>

enum class Hand { LeftHand, RightHand };
enum class GameMode { Watch, Play };
enum class GameType { TargetPractice, ActualCombat };

/// What a match is played with, and where: chosen before it and kept in the battle's record.
struct MatchLoadout {
  int arm_id = 0;
  int bow_id = 0;
  int crosshair_id = 0;
  int arrow_id = 0;
  /// The level's id.
  int choosenFieldID = 0;
};

namespace Qel::Data {

/// How a match ended; the best one of a level is its medal.
enum class ShootPhase : uint8_t { None, Fail, Copper, Silver, Gold, Crown };
enum class WinOrLose { Win, Lose };

}  // namespace Qel::Data
