#pragma once

#include <string_view>

#include "game/core/local_data/player_proxy.h"

/// How a practice battle ended. The same record is left in `Qel::Data::PlayerProxy::Instance().shootParam`.
struct PracticeOutcome {
  bool won = false;
  Qel::Data::PlayerShootParam result;
};

/// The practice mode's room battles: a stage's waves of monsters come through the doors of a room.
class PracticeBattle {
 public:
  /// Broadcast on the bus with `bool won` once the lobby scene is back after a practice battle.
  static constexpr std::string_view kEndMessage = "CS_BATTLE_END";

  /// Starts the room battle of stage `stageId` (a Level row of the practice mode) with the practice gun.
  static void Begin(int stageId);
  /// The end of the last practice battle of this run.
  static const PracticeOutcome& LastOutcome();
};
