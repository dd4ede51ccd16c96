/*
 * Runs the tests under the game's identity and passes every log line of error level or above to
 * ExpectedError.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "game/core/start_game.h"
#include "tests/support/expected_error.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  engine::Device::SetIdentity(GameIdentity());
  const engine::LogListener errors([](engine::LogLevel level, std::string_view message) {
    if (level >= engine::LogLevel::Error) ExpectedError::Report(message);
  });
  return RUN_ALL_TESTS();
}
