#pragma once

#include "engine/base/random.h"
#include "tools/playtest/session.h"

namespace playtest {

/// Touches, drags, Escapes and pauses at random, all but the button that ends the game, and fails when a balance goes
/// below zero.
class Monkey {
 public:
  explicit Monkey(Session& game) : game(game), chance(game.options.seed) {}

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
