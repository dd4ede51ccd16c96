#include <sys/stat.h>

#include <random>

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "game/core/local_data/crypto.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/save/player.h"
#include "proto/PlayerInfo.pb.h"
#include "tests/support/blocked_writes.h"
#include "tests/support/expected_error.h"
#include "tests/support/playthrough.h"
#include "tools/playtest/campaign.h"
#include "tools/playtest/lobby.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;
using corvane::Player;
using Qel::Data::PlayerProxy;
using namespace std::string_view_literals;

enum class Damage { Half, Empty, Garbage, OtherMessage, Folder, Unreadable, TooLarge, Missing };

struct Case {
  std::string_view file;
  Damage damage;
};

constexpr std::string_view kTables = "ReadWritePath/Config/TableData.bin";
constexpr int kLevelsBefore = 3;

std::string Progress() {
  std::string medals;
  for (int level = 1; level <= kLevelsBefore; ++level) {
    medals += std::to_string(static_cast<int>(PlayerProxy::Instance().getMedal(level)));
  }
  return fmt::format("level {}, medals {}, {} dollars", PlayerProxy::Instance().maxlevel(), medals,
                     Player::Instance().Dollars());
}

/// What a file of the data folder could hold that is whole and well formed, but of another kind.
std::string OtherMessage(const fs::path& folder, std::string_view file) {
  if (file == "usr.bin") {
    Crypto::_salt = engine::ReadFile(folder / "salt.bin").value();
    return Crypto::EncryptStringAES(R"({"counters":{"1":2}})", "PARSNIPCOW");
  }
  corvane::data::WeaponSaveInfo other;
  other.set_weaponid(7);
  other.set_nextweaponid(8);
  return other.SerializeAsString();
}

/// Damages the file, and returns the bytes that should be kept, if any.
std::optional<std::string> Apply(Damage damage, const fs::path& folder, std::string_view name) {
  const fs::path file = folder / name;
  std::string bytes = engine::ReadFile(file).value();
  std::mt19937 chance(static_cast<unsigned>(bytes.size()));
  switch (damage) {
    case Damage::Half: bytes.resize(bytes.size() / 2); break;
    case Damage::Empty: bytes.clear(); break;
    case Damage::Garbage:
      for (char& byte : bytes) byte = static_cast<char>(chance());
      break;
    case Damage::OtherMessage: bytes = OtherMessage(folder, name); break;
    case Damage::Folder:
      fs::remove(file);
      fs::create_directories(file / "inside");
      return std::nullopt;
    case Damage::Unreadable: chmod(file.c_str(), 0); return bytes;
    case Damage::TooLarge: fs::resize_file(file, uintmax_t{5} << 30); return std::nullopt;
    case Damage::Missing: fs::remove(file); return std::nullopt;
  }
  engine::WriteFile(file, bytes);
  return bytes;
}

/// Whether a file set aside beside this one holds these bytes.
bool KeptAside(const fs::path& file, const std::string& bytes) {
  for (const fs::path& found : engine::ListFiles(file.parent_path())) {
    if (!found.filename().string().starts_with(file.filename().string() + ".damaged")) continue;
    chmod(found.c_str(), 0644);
    if (engine::ReadFile(found) == bytes) return true;
  }
  return false;
}

void PrintTo(const Case& tried, std::ostream* out) {
  *out << tried.file << " damaged in way " << static_cast<int>(tried.damage);
}

class DamagedDataFolder : public Playthrough, public testing::WithParamInterface<Case> {};

// Whatever happened to one file of the data folder, the game starts with the progress of its last good version, plays
// on, and keeps the damaged bytes for whoever wants to look at them.
TEST_P(DamagedDataFolder, TheGamePlaysOnFromTheLastGoodVersion) {
  const auto [name, damage] = GetParam();
  const fs::path progress = game.DataFolder() / "progress";
  InAnEarlierRun([&] {
    PlayCampaign(game, kLevelsBefore);
    engine::WriteFile(progress, Progress());
  });
  const std::optional<std::string> damaged = Apply(damage, game.DataFolder(), name);

  const AsAnyUser asAnyUser;
  const ExpectedError keptAside("is damaged", ExpectedError::Needed::Never);
  const ExpectedError unreadable("Could not read", ExpectedError::Needed::Never);
  const ExpectedError tables("tables", ExpectedError::Needed::Never);
  engine::Preferences::Reload();  // As the start of a new run does, which the earlier run's end did already.
  game.LogIn();
  WaitForLobby(game);
  EXPECT_EQ(Progress(), engine::ReadFile(progress));
  PlayCampaign(game, kLevelsBefore + 1);
  EXPECT_EQ(PlayerProxy::Instance().maxlevel(), kLevelsBefore + 1);
  if (damaged && !damaged->empty()) EXPECT_TRUE(KeptAside(game.DataFolder() / name, *damaged));
}

std::vector<Case> EveryCase() {
  std::vector<Case> cases;
  for (const std::string_view file : {"player.bin"sv, "usr.bin"sv, "salt.bin"sv, "preferences.txt"sv, kTables}) {
    for (int damage = 0; damage <= static_cast<int>(Damage::Missing); ++damage) cases.push_back({file, Damage(damage)});
  }
  return cases;
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
  constexpr std::string_view kDamages[] = {"Half",   "Empty",      "Garbage",  "OtherMessage",
                                           "Folder", "Unreadable", "TooLarge", "Missing"};
  std::string file(fs::path(info.param.file).stem().string());
  return file + "_" + std::string(kDamages[static_cast<int>(info.param.damage)]);
}

INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedDataFolder, testing::ValuesIn(EveryCase()), CaseName);

class BlockedDataFolder : public Playthrough, public testing::WithParamInterface<bool> {
 protected:
  /// What the next start would read.
  static std::string ProgressOnDisk(const fs::path& folder) {
    const Qel::Data::PlayerProxy record;
    return fmt::format("level {}, {} dollars", record.maxlevel(), Player(folder / "player.bin").Dollars());
  }
  static std::string ProgressInMemory() {
    return fmt::format("level {}, {} dollars", PlayerProxy::Instance().maxlevel(), Player::Instance().Dollars());
  }
};

// With the data folder full or read-only in the middle of a campaign, the player is told once and plays on; once the
// folder can be written again, what was won since is on disk, whole.
TEST_P(BlockedDataFolder, ThePlayerIsToldAndNothingWonIsLost) {
  const bool full = GetParam();
  // In the player's language: in German, only the German wording of these words counts.
  if (!full) engine::Device::Facts().language = engine::Language::German;
  const std::string_view told = "CANNOT SAVE. PLEASE FREE SOME SPACE";
  int toasts = 0;
  bool showing = false;
  game.afterFrame = [&] {
    const bool shows = game.Sees(told);
    toasts += shows && !showing;
    showing = shows;
  };
  PlayCampaign(game, 2);
  const std::string before = ProgressOnDisk(game.DataFolder());
  {
    const std::shared_ptr<void> blocked = full ? std::shared_ptr<void>(std::make_shared<FullDisk>())
                                               : std::shared_ptr<void>(std::make_shared<AsAnotherUser>());
    const ExpectedError save("could not be written", ExpectedError::Needed::Never);
    const ExpectedError others("write", ExpectedError::Needed::Never);
    PlayCampaign(game, 4);
    game.RunSeconds(3);
    EXPECT_EQ(ProgressOnDisk(game.DataFolder()), before);
    EXPECT_NE(ProgressInMemory(), before);
  }
  EXPECT_EQ(toasts, 1);
  game.RunSeconds(3);
  EXPECT_EQ(PlayerProxy::Instance().maxlevel(), 4);
  EXPECT_EQ(ProgressOnDisk(game.DataFolder()), ProgressInMemory());
  EXPECT_EQ(toasts, 1);
}

INSTANTIATE_TEST_SUITE_P(FullOrReadOnly, BlockedDataFolder, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Full" : "ReadOnly"; });

}  // namespace
}  // namespace playtest
