#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include "game/core/local_data/local_user.h"
#include "game/core/local_data/shared_prefs.h"
#include "tests/game/data/save/save_fixture.h"
#include "tests/support/blocked_writes.h"
#include "tests/support/expected_error.h"

namespace {

namespace fs = std::filesystem;

/// Enough entries that a write takes a while, and that a file cut short would show it.
constexpr int kConditions = 3000;

class SaveDurability : public SaveFixture {
 protected:
  SaveDurability() {
    engine::SetFlushToDisk(true);
    for (int level = 1; level <= kConditions; ++level) player().SetLevelConditionValue(level, level);
    player().SetHp(4);
  }

  static bool IsWhole(const corvane::Player& restarted) {
    for (int level = 1; level <= kConditions; ++level) {
      if (restarted.GetLevelConditionValue(level) != level) return false;
    }
    return true;
  }

  std::vector<fs::path> LeftOver() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
      const std::string name = entry.path().filename().string();
      const bool kept = name.starts_with("player.bin") || name.starts_with("usr.bin") || name.starts_with("salt.bin");
      if (kept && !name.ends_with(".bin") && !name.ends_with(".last")) found.push_back(name);
    }
    return found;
  }
};

/// The local record of levels and medals, encrypted with the install's salt.
class LocalRecord {
 public:
  explicit LocalRecord(const fs::path& folder) : file(folder / "usr.bin") {}

  void Write(int level) const {
    Qel::Data::LocalUserData record;
    record.user.level = level;
    record.user.levelMedal.push_back({level, 4});
    prefs.saveValue(file, record, true, Qel::Data::SharedPrefs::Mode::Replace);
  }
  /// -1 when there is none.
  int Level() const {
    Qel::Data::LocalUserData record;
    if (!prefs.loadValue(file, record, true)) return -1;
    EXPECT_EQ(record.user.levelMedal.size(), 1u);
    return record.user.level;
  }

 private:
  fs::path file;
  /// Reads the salt, or makes it.
  Qel::Data::SharedPrefs prefs;
};

// A process that keeps winning levels is killed at random moments; every start after that finds a whole save, local
// record and salt, the old ones or newer ones, and the pieces of an unfinished write are cleared away. Now and then
// the game starts as a new install, so that some kills come while the salt is being made.
TEST_F(SaveDurability, AKilledGameFindsTheOldProgressOrTheNewOneWhole) {
  constexpr int kKills = 200, kNewInstallEvery = 10;
  std::mt19937 chance(7);
  int last = player().Dollars(), lastLevel = -1;
  for (int kill = 0; kill < kKills; ++kill) {
    const bool newInstall = kill % kNewInstallEvery == 0;
    if (newInstall) {
      for (const char* name : {"usr.bin", "usr.bin.last", "salt.bin", "salt.bin.last"})
        fs::remove(folder.Path() / name);
      lastLevel = -1;
    }
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      // A slow machine may take longer to start the writer than the longest wait below: the clock runs from its
      // first whole save on, or from its start for a new install.
      if (newInstall) (void)!write(started[1], "!", 1);
      const LocalRecord record(folder.Path());
      player().SetDollars(last + 1, "test");
      record.Write(last + 1);
      if (!newInstall) (void)!write(started[1], "!", 1);
      for (int dollars = last + 2;; ++dollars) {
        player().SetDollars(dollars, "test");
        record.Write(dollars);
      }
    }
    char signal = 0;
    ASSERT_EQ(read(started[0], &signal, 1), 1);
    close(started[0]);
    close(started[1]);
    const int longest = newInstall ? 2000 : 20000;
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, longest)(chance)));
    ::kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    // A damaged file would be logged as an error and fail the test.
    const corvane::Player restarted = Restarted();
    ASSERT_GE(restarted.Dollars(), last) << "after kill " << kill;
    ASSERT_TRUE(IsWhole(restarted)) << "after kill " << kill;
    last = restarted.Dollars();
    const int level = LocalRecord(folder.Path()).Level();
    ASSERT_GE(level, lastLevel) << "after kill " << kill;
    ASSERT_LE(level, last) << "after kill " << kill;
    lastLevel = level;
  }
  EXPECT_GE(last, kKills) << "each writer saved once before it was killed";
  EXPECT_GT(lastLevel, 0);
  EXPECT_EQ(LeftOver(), std::vector<fs::path>{});
}

// With the data folder full or read-only, the save on disk stays as it was, the failure is logged, and the game goes
// on with what it has in memory, which the next write that can be made keeps.
TEST_F(SaveDurability, AFullOrReadOnlyFolderKeepsTheOldSave) {
  const std::function<std::shared_ptr<void>()> cases[] = {
      [] { return std::make_shared<FullDisk>(); },
      [&] {
        fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
        return std::shared_ptr<void>(new AsAnyUser, [&](void* taken) {
          delete static_cast<AsAnyUser*>(taken);
          fs::permissions(folder.Path(), fs::perms::owner_all);
        });
      },
  };
  for (const auto& block : cases) {
    const int before = player().Dollars();
    {
      const auto blocked = block();
      const ExpectedError error("could not be written");
      player().SetDollars(before + 50, "test");
      EXPECT_EQ(player().Dollars(), before + 50);
      EXPECT_EQ(Restarted().Dollars(), before);
    }
    EXPECT_TRUE(IsWhole(Restarted()));
    EXPECT_EQ(LeftOver(), std::vector<fs::path>{});
    player().SetHp(player().Hp() + 1);
    EXPECT_EQ(Restarted().Dollars(), before + 50);
  }
}

}  // namespace
