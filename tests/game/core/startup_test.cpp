/*
 * Starts the whole game in a temporary data folder and follows it from installation to the login
 * button. Since the game starts only once in a process, tests of a second start run the first in a
 * child process and carry on from the files it leaves. The fixture steps frames, finds widgets by
 * path and taps them through the input feed. Refused starts are checked for their log entry, their
 * message and the way out.
 */
#include <gmock/gmock.h>

#include "engine/asset/resources.h"
#include "engine/input/input.h"
#include "engine/message/bus.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/widget/pointer.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/core/install/copy_on_install.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/start_game.h"
#include "game/core/tasks/async_task.h"
#include "game/data/save/player.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/data/tables/file_format.h"
#include "tests/support/expected_error.h"
#include "tests/support/frames.h"
#include "tests/support/temporary_data_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::Preferences;
using engine::Scenes;
using Qel::Data::CopyOnInstall;
using Qel::Data::PlayerProxy;
using testing::HasSubstr;

class StartUp : public testing::Test {
 protected:
  // Waits for background work after each frame, so that its results are there for the next one.
  // The outcome then depends on simulated time and not on how fast the threads run.
  static void Run(float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += kTestFrameSeconds) {
      RunFrames();
      Qel::Util::AsyncTask::Instance().WaitUntilIdle();
    }
  }

  static void Boot() {
    StartGame();
    Run(2);
  }

  /// In a process of its own, as the game starts only once in each.
  template <class Play>
  static void RunEarlier(Play play) {
    // Shutting down gives the game its chance to save. _Exit then leaves without running the
    // fixture's destructors, so the data remains for the parent, and a failed check inside the
    // child becomes its exit code.
    const auto session = [&] {
      Boot();
      play();
      engine::Application::Shutdown();
      std::_Exit(HasFailure());
    };
    ASSERT_EXIT(session(), testing::ExitedWithCode(0), "");
    // The child changed the preferences on disk, while the parent still holds what it had read
    // before.
    Preferences::Reload();
  }

  // Gives no value both when the widget does not exist and when no point on it can be reached.
  static std::optional<engine::Vec2> PointOn(std::string_view path) {
    const auto widget = Scenes::Find(path);
    return widget ? engine::Pointer::ReachablePoint(*widget) : std::nullopt;
  }

  static void Tap(engine::Vec2 point) {
    engine::InputFeed::FingerDown(0, point);
    // Press and release get a frame each, so the game sees them as separate events.
    RunFrames();
    engine::InputFeed::FingerUp(0, point);
    RunFrames();
  }

  /// Gives the assets a folder of their own that lacks the install archive.
  fs::path WithoutArchive() {
    const fs::path assets = folder.Path() / "assets";
    fs::create_directory(assets);
    // Links everything else instead of copying it, and returns the path where the archive would
    // be, so that a test can put its own there.
    for (const fs::path& entry : fs::directory_iterator(engine::AssetsFolder())) {
      if (entry.filename() != CopyOnInstall::kArchiveName) fs::create_symlink(entry, assets / entry.filename());
    }
    engine::SetAssetsFolder(assets);
    return assets / CopyOnInstall::kArchiveName;
  }

  // The installed version must stay unset, or the next start would take the installation as done
  // and skip it. The login must not appear either, which leaves quitting through the box.
  static void ExpectRefusal(const std::string& logged, const std::string& shown) {
    const ExpectedError error(logged);
    Boot();
    EXPECT_THAT(Scenes::Find("Box/Message")->Get<engine::Text>()->text, HasSubstr(shown));
    EXPECT_FALSE(Scenes::Find("Canvas/Login"));
    EXPECT_FALSE(Preferences::Has(CopyOnInstall::kVersionKey));
    Tap(PointOn("Box/Quit").value());
    EXPECT_TRUE(engine::Application::IsQuitting());
  }

  TemporaryDataFolder folder;
  const fs::path copiedArchive = folder.Path() / CopyOnInstall::kArchiveName;
};

TEST_F(StartUp, TheFirstStartInstallsPlaysMusicAndOffersTheLoginASecondLater) {
  StartGame();
  // At half a second the copy, the music and the logo are there but the login is not; it can be
  // tapped by 1.5 seconds.
  Run(0.5f);
  EXPECT_TRUE(engine::FileExists(copiedArchive));
  EXPECT_EQ(Preferences::GetString("APP_VERSION"), engine::Device::AppVersion());
  EXPECT_TRUE(Qel::Sound::SoundManager::Instance().IsPlaying("BGM_LOBBY", Qel::Sound::MuteType::BG));
  EXPECT_TRUE(Scenes::Find("Title/Logo"));
  EXPECT_FALSE(PointOn("Canvas/Login"));
  Run(1);
  EXPECT_TRUE(PointOn("Canvas/Login"));
  EXPECT_FALSE(Scenes::Find("Canvas/Loading"));
}

TEST_F(StartUp, TheSecondStartSkipsTheCopyAndHasWhatWasUnsavedAtQuitting) {
  // The level is set without a save, so it can reach the second start only through the shutdown.
  RunEarlier([] { PlayerProxy::Instance().SetMaxlevel(12); });
  // With the copied archive deleted, a second copy would give itself away by bringing it back.
  ASSERT_TRUE(engine::RemoveFile(copiedArchive));
  Boot();
  EXPECT_FALSE(engine::FileExists(copiedArchive));
  EXPECT_TRUE(PointOn("Canvas/Login"));
  EXPECT_EQ(PlayerProxy::Instance().maxlevel(), 12);
}

TEST_F(StartUp, AMissingArchiveIsExplained) {
  WithoutArchive();
  ExpectRefusal("is missing", "could not be installed");
}

TEST_F(StartUp, ADamagedArchiveIsExplained) {
  // Has to be read before WithoutArchive runs, because that call switches the assets folder to one
  // without the archive.
  std::string bytes = engine::ReadFile(engine::AssetsFolder() / CopyOnInstall::kArchiveName).value();
  bytes[bytes.size() / 2] ^= 1;
  engine::WriteFile(WithoutArchive(), bytes);
  ExpectRefusal("cannot be unpacked", "could not be installed");
}

// The copy of the tables in the data folder is kept aside when it is damaged, and copied anew from the installed
// archive.
TEST_F(StartUp, AFlippedByteInTheTablesIsKeptAsideAndTheTablesAreCopiedAnew) {
  // An ordinary first run that installs the tables which are damaged below.
  RunEarlier([] {});
  const fs::path tables = DataManager::DefaultPath() / gridloom::kFileName;
  const std::string sound = engine::ReadFile(tables).value();
  std::string bytes = sound;
  // One changed bit in the middle keeps the size the same, so a check of the length alone would
  // miss it.
  bytes[bytes.size() / 2] ^= 1;
  engine::WriteFile(tables, bytes);
  {
    const ExpectedError refused("Cannot load the tables"), copied("copied anew");
    Boot();
  }
  EXPECT_TRUE(PointOn("Canvas/Login"));
  EXPECT_EQ(engine::ReadFile(tables), sound);
  // The damaged bytes are kept under another name while the good ones take their place.
  EXPECT_EQ(engine::ReadFile(tables.string() + ".damaged"), bytes);
  EXPECT_EQ(Preferences::GetString(CopyOnInstall::kVersionKey), engine::Device::AppVersion());
}

TEST_F(StartUp, ADoubleTapOnTheFirstLoginEntersLevelOneAndNothingElse) {
  Boot();
  std::vector<int> entered;
  // The real listener is swapped for one that only records the level. No level load begins, so
  // IsLoading would reveal an attempt to go to the lobby.
  engine::Bus::Remove("ENTER_LEVEL", Scenes::FindFirst<UIManager>().Get());
  engine::Bus::Listen("ENTER_LEVEL", nullptr, [&](int level) { entered.push_back(level); });
  // Found once before the first tap, as the button may be out of reach when the second tap lands.
  const engine::Vec2 login = PointOn("Canvas/Login").value();
  Tap(login);
  Tap(login);
  EXPECT_EQ(entered, std::vector{1});
  EXPECT_FALSE(Scenes::IsLoading());
  EXPECT_FALSE(corvane::Player::Instance().IsFirstLogin());
}

TEST_F(StartUp, AReturningPlayerIsSentToTheLobby) {
  // An empty scene of this name is enough for the lobby load to begin.
  engine::Resources::Define("{path: Game, kind: scene}");
  Boot();
  PlayerProxy::Instance().SetMaxlevel(3);
  Tap(PointOn("Canvas/Login").value());
  EXPECT_TRUE(Scenes::IsLoading());
}

TEST_F(StartUp, CoinsBecomeDollarsOnceAndProgressEarnsItsWeapons) {
  Boot();
  corvane::Player& player = corvane::Player::Instance();
  player.SetCoins(7);
  PlayerProxy::Instance().SetMaxlevel(25);
  UIManager::rewardWeaponList = {2, 4, 6};
  Global::ReplacementOfmonetarySystem();
  // With the key gone the second call may convert again, but the coins are already 0, so the
  // dollars stay at 2100.
  Preferences::Remove("MONETARY_SYSTEM_REAPLACE");
  Global::ReplacementOfmonetarySystem();
  EXPECT_EQ(player.Dollars(), 2100);
  EXPECT_EQ(player.Coins(), 0);
  // Level 25 has earned the second weapon in the list but not yet the third.
  EXPECT_EQ(player.Weapons()[4], corvane::data::WeaponState::Own);
  EXPECT_NE(player.Weapons()[6], corvane::data::WeaponState::Own);
}

}  // namespace
