#pragma once

#include <gtest/gtest.h>

#include "tools/playtest/session.h"

/// A test of the whole game, which has not booted yet when the test begins.
/// With BRIGHTVALE_SHOTS set to a folder, `game.Shot` writes pictures there.
class Playthrough : public testing::Test {
 protected:
  Playthrough();

  /// Plays `earlier` in another process on the same data folder, and quits it. Booting afterwards is then a restart.
  /// Only before this test's own game has booted.
  void InAnEarlierRun(const std::function<void()>& earlier);

  playtest::Session game;
};
