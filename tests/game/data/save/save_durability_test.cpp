#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include "tests/game/data/save/save_fixture.h"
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
      if (name.starts_with("player.bin.") && name != "player.bin.last") found.push_back(name);
    }
    return found;
  }
};

// A process that keeps saving is killed at random moments; every start after that finds a whole save, the old one or
// a newer one, and the pieces of an unfinished write are cleared away.
TEST_F(SaveDurability, AKilledGameFindsTheOldSaveOrTheNewOneWhole) {
  constexpr int kKills = 200;
  std::mt19937 chance(7);
  int last = player().Dollars();
  for (int kill = 0; kill < kKills; ++kill) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      // A slow machine may take longer to start the writer than the longest wait below: the clock runs from its
      // first whole save on.
      player().SetDollars(last + 1, "test");
      (void)!write(started[1], "!", 1);
      for (int dollars = last + 2;; ++dollars) player().SetDollars(dollars, "test");
    }
    char signal = 0;
    ASSERT_EQ(read(started[0], &signal, 1), 1);
    close(started[0]);
    close(started[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 20000)(chance)));
    ::kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    const corvane::Player restarted = Restarted();  // A damaged file would be logged as an error and fail the test.
    ASSERT_GE(restarted.Dollars(), last) << "after kill " << kill;
    ASSERT_TRUE(IsWhole(restarted)) << "after kill " << kill;
    last = restarted.Dollars();
  }
  EXPECT_GE(last, kKills) << "each writer saved once before it was killed";
  EXPECT_EQ(LeftOver(), std::vector<fs::path>{});
}

/// Takes the power to write whatever the permissions say from this thread, as long as it lives.
class AsAnyUser {
 public:
  AsAnyUser() {
    if (syscall(SYS_capget, &header, saved) != 0) return;
    __user_cap_data_struct reduced[2] = {saved[0], saved[1]};
    reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH | 1u << CAP_FOWNER);
    syscall(SYS_capset, &header, reduced);
  }
  ~AsAnyUser() { syscall(SYS_capset, &header, saved); }

 private:
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved[2]{};
};

/// No file may grow past a few bytes, as on a full disk.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_IGN);
    const rlimit tiny{16, saved.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &saved); }

 private:
  rlimit saved{};
};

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
