/*
 * Sets up the session's picture folder and lets a test play an earlier run whose files and clock
 * carry over.
 */
#include "tests/support/playthrough.h"

#include <cstdlib>

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/wall_clock.h"
#include "tools/playtest/run.h"

Playthrough::Playthrough() {
  if (const char* folder = std::getenv("BRIGHTVALE_SHOTS")) game.options.shotsFolder = folder;
}

void Playthrough::InAnEarlierRun(const std::function<void()>& earlier) {
  const auto clockFile = game.DataFolder() / "clock-at-quit";
  const bool passed = playtest::InOwnProcess([&] {
    earlier();
    game.Quit();
    // Failures recorded in the other process do not reach this one, so they are folded into the
    // result it returns.
    return engine::WriteFile(clockFile, std::to_string(engine::WallClock::UnixSeconds())) && !HasFailure();
  });
  if (!passed) throw playtest::Failure("the earlier run failed");
  engine::WallClock::Set(std::stod(engine::ReadFile(clockFile).value()));
  engine::Preferences::Reload();
}
