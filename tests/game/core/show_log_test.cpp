/*
 * Checks that the log written to disk starts anew with each run and takes errors but not warnings.
 */
#include "game/core/debug/show_log.h"

#include <gtest/gtest.h>

#include "tests/support/expected_error.h"
#include "tests/support/frames.h"
#include "tests/support/temporary_data_folder.h"

namespace {

TEST(ShowLog, KeepsOnlyThisRunsErrorsInItsFile) {
  const TemporaryDataFolder folder;
  const auto file = folder.Path() / "outLog.txt";
  engine::WriteFile(file, "from the last run");
  engine::SceneObject::Create("Console")->Add<corvane::ShowLog>();
  const ExpectedError error("jammed");
  engine::LogWarning("dusty");
  engine::LogError("jammed");
  RunFrames(2);
  // The text begins with the UTF-8 byte order mark, and two line ends follow the message.
  EXPECT_EQ(engine::ReadFile(file), "\xEF\xBB\xBFjammed\n\n");
}

}  // namespace
