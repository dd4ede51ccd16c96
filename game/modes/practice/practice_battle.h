#pragma once

#include <string>
#include <string_view>

#include "engine/base/lifetime.h"
#include "game/core/local_data/player_proxy.h"

/// How a practice battle ended. The same record is left in `Qel::Data::PlayerProxy::Instance().shootParam`.
struct PracticeOutcome {
  bool won = false;
  Qel::Data::PlayerShootParam result;
};

/// The practice mode's room battles: a stage's waves of monsters come through the doors of a room.
class PracticeBattle {
 public:
  /// Broadcast on the bus with `(bool won, int coins)` once the lobby scene is back after a practice battle. The
  /// coins have been paid into the save already.
  static constexpr std::string_view kEndMessage = "PRACTICE_BATTLE_END";
  /// The Level rows of the stages are this plus the stage number.
  static constexpr int kFirstStageRow = 40000;
  /// The gun that a battle of the mode is fought with when the player has chosen none; it is also the one that every
  /// other battle lends as a machine gun.
  static constexpr int kDefaultGun = 1000;

  /// Starts the room battle of stage `stage` (1 for the first) with the practice gun in use, or the Woodpecker
  /// without one. Past the last stage that the tables hold, the stages come round again.
  static void Begin(int stage);
  /// The end of the last practice battle of this run.
  static const PracticeOutcome& LastOutcome();
  /// The Level row of a stage.
  static int StageRow(int stage);
  static bool IsStageRow(int levelId);
  /// Starts the stage of the last practice battle once more; for a battle that is left to be replayed.
  static void Replay();

  /// Told by the battle how it ended, before the result is recorded.
  static void NoteEnd(bool won, int coins);
  /// Pays the coins, raises the practice level on a win, and sends the end message; for when the lobby is back.
  static engine::Action<std::string> AfterBattle();
};
