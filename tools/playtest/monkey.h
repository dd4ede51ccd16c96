#pragma once

#include "engine/base/random.h"
#include "tools/playtest/session.h"

namespace playtest {

/// Touches, drags, Escapes and pauses at random, all but the button that ends the game, and fails when a balance goes
/// below zero.
class Monkey {
 public:
  /// Each stream of one seed touches in its own way.
  Monkey(Session& game, int stream) : game(game), chance(game.options.seed ^ (static_cast<uint64_t>(stream) << 32)) {}

  void PlayFor(float seconds);
  /// Makes its way back to the lobby as a player would, by Escapes and the buttons that lead back, and fails when that
  /// takes too long.
  void ReturnToLobby();
  int Actions() const { return actions; }

 private:
  void TapAControl();
  void TapAnywhere();
  void TapUnlessLeaving(engine::Vec2 point);
  void Swipe();
  void AimAndFire();
  void PressEscape();
  void Minimise();
  void Idle();
  engine::Vec2 AnyPoint();

  Session& game;
  engine::RandomGenerator chance;
  int actions = 0;
};

}  // namespace playtest
