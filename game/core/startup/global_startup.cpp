/*
 * Runs start-up from an object that outlives the scenes. OnCreate settles the test group, starts
 * the core services and installs the game data; once the files are in place the tables are read,
 * and STARTUP is sent if that succeeds. If it fails, the tables are set aside and installed once
 * more before the failure screen is shown. Later the same object reports pausing and quitting to
 * the device's state machine, and brings older saves up to date at login.
 */
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/routine/time.h"
#include "engine/scene/application.h"
#include "engine/scene/registration.h"
#include "engine/widget/canvas.h"
#include "game/core/core.h"
#include "game/core/global.h"
#include "game/core/install/copy_on_install.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/orrin_facade.h"
#include "game/core/scene_name.h"
#include "game/core/sound/bg_music.h"
#include "game/core/splash/startup_failure_view.h"
#include "game/core/states/device_fsm.h"
#include "game/core/tasks/async_task.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/data/tables/file_format.h"
#include "game/data/tables/game_predata.h"
#include "game/lobby/stamina/physical_contrl.h"
#include "game/services/bridge/tessro_proxy.h"
#include "game/services/telemetry/kpt.h"

namespace {

using engine::Preferences;
using Qel::Data::CopyOnInstall;
using Qel::FSM::DeviceState;
using QelCore::Core;

// The application can pause or quit before the state machine exists, and the report is then
// dropped.
void ReportDeviceState(DeviceState state) {
  if (Core::DevFSM) Core::DevFSM->handleStateChg(state);
}

// Changes the coins of an older save into dollars, 300 for each, so 7 coins become 2100. The
// preference is written last, and marks the save as done even when it held no coins. Setting the
// coins to 0 keeps them from being converted again should the preference be lost.
void ConvertRetiredCoins() {
  constexpr std::string_view kConvertedKey = "MONETARY_SYSTEM_REAPLACE";
  constexpr int kDollarsPerCoin = 300;
  if (Preferences::Has(kConvertedKey)) return;
  corvane::Player& player = corvane::Player::Instance();
  // Without coins the save may be converted already, and only the preference lost.
  if (player.Coins() != 0) {
    player.SetDollars(player.Coins() * kDollarsPerCoin, "old user gold");
    player.SetCoins(0);
  }
  Preferences::SetInt(kConvertedKey, 1);
}

// Gives one weapon for every ten levels reached: level 37 makes 37 / 10 = 3, the first three of
// the list. The second bound stops at the end of the list when more have been earned than it
// holds. This runs at each login, so weapons already owned are set again.
void GrantEarnedWeapons() {
  constexpr int kLevelsPerWeapon = 10;
  const int earned = Qel::Data::PlayerProxy::Instance().maxlevel() / kLevelsPerWeapon;
  for (int i = 0; i < earned && i < std::ssize(UIManager::rewardWeaponList); ++i) {
    corvane::Player::Instance().SetWeaponOwn(UIManager::rewardWeaponList[i]);
  }
}

}  // namespace

ENGINE_REGISTER(Global);

void Global::OnCreate() {
  constexpr int kFramesPerSecond = 60;
  engine::Application::SetFrameRateLimit(kFramesPerSecond);
  Object().KeepAcrossScenes();
  InitContrastTest();
  InitTessro();
  // Must come before ReadFinished, which uses the objects that Core holds.
  Core::defaultRun();
  ReadFinished();
  engine::Time::SetScale(1);
  engine::Scenes::ActiveChanged().Add(
      this, [this](const std::string& previous, const std::string& current) { OnSceneChanged(previous, current); });
}

void Global::OnFirstFrame() {
  LoadSplashPanel();
  corvane::KPT::Instance().Init();
}

void Global::OnAppPause(bool paused) { ReportDeviceState(paused ? DeviceState::GamePaused : DeviceState::GameResume); }

void Global::OnAppQuit() {
  ReportDeviceState(DeviceState::GameQuit);
  // Waits after the report, because hearing of the quit starts a save that must not be cut off.
  if (Core::ThreadTask) Core::ThreadTask->WaitUntilIdle();
}

void Global::InitContrastTest() { corvane::ContrastTest::SettleGroup(); }

// Runs after InitContrastTest, so that the group is settled before it is read and logged here.
void Global::InitTessro() {
  const int groupId = Preferences::GetInt(corvane::ContrastTest::CONTRAST_TEST_KEY());
  com::tessro::TessroProxy::Init();
  com::tessro::TessroProxy::LogABTesting(std::to_string(groupId));
}

void Global::ReadFinished() { Install(InitFacade()); }

// Copies the game data if needed, then goes on to Installed. Having nothing to copy counts as
// success, so both outcomes share one callback. The app version is stored before the tables are
// read, and is removed again if reading them fails.
void Global::Install(QelCore::OrrinFacade& facade) {
  const engine::Action<> installed{this, [this, &facade] {
                                     Preferences::SetString(CopyOnInstall::kVersionKey, engine::Device::AppVersion());
                                     Installed(facade);
                                   }};
  const engine::Action<> failed{nullptr, [] { StartupFailureView::Show(); }};
  CopyOnInstall::ApplicationOn(*this, *Core::DCore,
                               {.CopyFinished = installed, .NoCopy = installed, .CopyError = failed});
}

QelCore::OrrinFacade& Global::InitFacade() {
  QelCore::OrrinFacade& facade = QelCore::OrrinFacade::Instance();
  facade.Initialize();
  // The music component sits on this same object, and follows the game's states from here on.
  Core::GameFSM->registerStateReceiver(Get<BGMusic>().Get());
  return facade;
}

// Reads the tables, and starts the game only when they have loaded. On a failure it calls Install
// again, which leads back here, so the two functions form a loop that may go round once.
void Global::Installed(QelCore::OrrinFacade& facade) {
  const auto loaded = [&facade] {
    GamePredata::Instance().InitData();
    facade.SendNotification(QelCore::EventsEnum::STARTUP);
  };
  const auto failed = [this, &facade](const std::string& message) {
    // Makes the next start copy the tables anew.
    Preferences::Remove(CopyOnInstall::kVersionKey);
    // Static, so that it outlasts this call: the first failure finds false and tries again, the
    // second finds true and shows the message.
    static bool copiedAgain = false;
    if (std::exchange(copiedAgain, true)) return StartupFailureView::Show(message);
    // The copy in the data folder may have been damaged since it was made: it is kept aside, and made anew.
    const std::filesystem::path tables = DataManager::DefaultPath() / gridloom::kFileName;
    if (const auto kept = engine::SetAside(tables)) {
      engine::LogError("The tables in {} are kept as {}, and copied anew", tables.string(), kept->string());
    }
    // The version key is gone by now, so this installs anew instead of finding the data up to
    // date.
    Install(facade);
  };
  Start(DataManager::Instance().GetTableData(loaded, failed));
}

void Global::LoadSplashPanel() {
  // When another scene is active, the splash panel is not wanted.
  if (engine::Scenes::ActiveName() != SceneName::SplashScene) return;
  preScene = SceneName::SplashScene;
  Core::ResLoader->LoadAsync("UnPack/LoadingPanel_EN", nullptr, [](const engine::ObjectTemplate& panel) {
    // The panel's canvas gets its camera here, as the camera belongs to the scene and not to the
    // template.
    panel.Instantiate()->Get<engine::Canvas>()->SetCamera(engine::Camera::Main());
  });
}

void Global::OnSceneChanged(const std::string&, const std::string& current) {
  // This object survives scene changes, so a return to the game scene finds the component from the
  // last visit and adds no second one.
  if (current == SceneName::GameScene) Object().GetOrAdd<PhysicalContrl>();
}

// SplashView calls this at login. The coins are converted once, while the weapons are granted anew
// each time.
void Global::ReplacementOfmonetarySystem() {
  ConvertRetiredCoins();
  GrantEarnedWeapons();
}
