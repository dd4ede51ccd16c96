/*
 * Writes files, preferences and settings into a temporary data folder and reads them back, whole
 * and damaged. The Files tests need no folder and check name patterns and starting programs.
 */
#include <gtest/gtest.h>

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "tests/support/temporary_data_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The test library builds a new fixture for each test, so each gets its own folder object.
class Storage : public testing::Test {
 protected:
  TemporaryDataFolder folder;
};

TEST_F(Storage, AFileIsReplacedWholeAndOnlyWhenItChanges) {
  const fs::path file = folder.Path() / "new/save.bin";
  const fs::path sameFile = folder.Path() / "link";
  ASSERT_TRUE(WriteFile(file, "old"));
  // The second link shows what WriteFile did: the same bytes leave the file itself in place, while
  // new bytes come as another file and the link keeps the old ones.
  fs::create_hard_link(file, sameFile);

  EXPECT_TRUE(WriteFile(file, "old"));
  EXPECT_TRUE(fs::equivalent(file, sameFile));

  EXPECT_TRUE(WriteFile(file, "new"));
  EXPECT_EQ(ReadFile(file), "new");
  EXPECT_EQ(ReadFile(sameFile), "old");
}

TEST_F(Storage, AFailedWriteLeavesNothingBehind) {
  fs::create_directory(folder.Path() / "taken");
  EXPECT_FALSE(WriteFile(folder.Path() / "taken", "bytes"));
  // No half-written file may remain beside the target either.
  EXPECT_TRUE(ListFiles(folder.Path(), Subfolders::Include).empty());
}

TEST_F(Storage, PreferencesKeepTheirTypeAndExactValueAcrossRuns) {
  // Newline and tab separate entries in the file, and %0A looks like an escape, so all must
  // survive as plain text.
  const std::string awkward = "\n a\t%0A\xff ";
  Preferences::SetString(awkward, awkward);
  Preferences::SetFloat("third", 1 / 3.0f);
  Preferences::SetInt("count", -4);
  Preferences::SetInt("gone", 1);
  Preferences::Remove("gone");
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetString(awkward), awkward);
  EXPECT_EQ(Preferences::GetFloat("third"), 1 / 3.0f);
  EXPECT_EQ(Preferences::GetInt("count"), -4);
  EXPECT_EQ(Preferences::GetString("count", "other"), "other");
  EXPECT_FALSE(Preferences::Has("gone"));
}

TEST_F(Storage, DamageCostsOnlyThePreferencesThatItTouches) {
  // The last line has no newline, so 12 may be the start of a longer number and is dropped.
  WriteFile(folder.Path() / "preferences.txt", "i\tbad\t1x\n\x01\x02\ni\tgood\t7\ni\tcut\t12");
  EXPECT_EQ(Preferences::GetInt("good"), 7);
  EXPECT_FALSE(Preferences::Has("bad"));
  EXPECT_FALSE(Preferences::Has("cut"));
}

TEST_F(Storage, ASettingComesFromItsOverrideThenTheFileThenItsFallback) {
  constexpr Setting kHost{"host", "none"};
  constexpr Setting kPhrase{"phrase", "plain"};
  // The value runs from the first equals sign, keeps the second and loses the carriage return.
  WriteFile(folder.Path() / "settings.txt", "# phrase = secret\nhost = a.example/?x=1\r\n");
  EXPECT_EQ(kPhrase.Value(), "plain");
  EXPECT_EQ(kHost.Value(), "a.example/?x=1");
  kHost.Override("");
  EXPECT_EQ(kHost.Value(), "");
}

TEST(Files, APatternMatchesAsTheShellReadsIt) {
  EXPECT_TRUE(MatchesPattern("*.ab", "weapons.ab"));
  EXPECT_FALSE(MatchesPattern("*.ab", "weapons.abc"));
  EXPECT_TRUE(MatchesPattern("page?.[0-9]", "page1.2"));
  EXPECT_FALSE(MatchesPattern("page?.[0-9]", "page12.x"));
}

TEST(Files, AProgramSucceedsOnlyWhenItRanAndEndedWell) {
  // The shell takes the word after the script as $0, so this also checks that arguments arrive
  // unsplit.
  EXPECT_TRUE(RunProgram("/bin/sh", {"-c", "test \"$0\" = one", "one"}));
  EXPECT_FALSE(RunProgram("/bin/sh", {"-c", "exit 3"}));
  EXPECT_FALSE(RunProgram("/no/such/program", {}));
}

}  // namespace
}  // namespace engine
