/*
 * Runs the splash screen from the loading indicator to the login. showLogin prepares the lobby's
 * glyphs and brings in the button after a delay, while SwitchBtnState starts the benchmark; the
 * two run side by side, and a tap counts only when both are done. LoginBtn then applies the
 * hardware settings and sends a new player into the first level, or others to the lobby through
 * EnterLobby. The `state` and `loggedIn` fields guard that step.
 */
#include "game/core/splash/splash_view.h"

#include "engine/asset/resources.h"
#include "engine/message/bus.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_page.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/canvas.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "engine/widget/typesetting/font.h"
#include "engine/widget/typesetting/markup.h"
#include "engine/widget/typesetting/shaping.h"
#include "game/core/core.h"
#include "game/core/game.h"
#include "game/core/global.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/scene_name.h"
#include "game/data/save/player.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/shell/finger_guide.h"
#include "game/lobby/shell/game_view.h"
#include "game/targets/quality/detect_hardware.h"
#include "game/targets/quality/performance_test.h"

using QelCore::Core;

ENGINE_REGISTER(SplashView);

void SplashView::OnCreate() {
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  Get<engine::Canvas>()->SetCamera(camera);
  loading->SetActive(true);
  // May be empty, which SwitchBtnState takes to mean that there is no benchmark to wait for.
  performance = camera->Get<PerformanceTest>();
  btn->clicked.Add(this, [this] { LoginBtn(); });
  if (FX) FX->Instantiate();
}

void SplashView::OnFirstFrame() {
  // PopInButton turns this on again when the button is shown.
  btn->interactable = false;
  // The first frame shows these words alone, and their glyphs take longer to draw than this frame's loading.
  for (const engine::Ref<engine::Text>& label : loading->GetAllInChildren<engine::Text>()) label->PrepareGlyphs();
}

void SplashView::showLogin() {
  constexpr float kButtonDelay = 1;
  Start(PrepareLobby());
  corvane::Game::DelayedCall(this, [this] { delayTakePlace(); }, kButtonDelay);
  InitQuitView();
}

void SplashView::HideLoading() { loading->SetActive(false); }

void SplashView::InitQuitView() {
  // The two objects outlive the scene, so a second call would leave duplicates of them behind.
  if (std::exchange(createdQuitView, true)) return;
  for (const std::string_view path : {"UnPack/QuitRootPaneNew", "UnPack/LoadingRoot"}) {
    if (const auto root = Core::ResLoader->Load(path)) root->Instantiate()->KeepAcrossScenes();
  }
}

void SplashView::delayTakePlace() {
  // Only the button depends on this view; the timers belong to the global data and are created
  // either way.
  if (IsAlive()) PopInButton();
  GlobalDataSource::Instance().CreatFreeAndADTimer();
  GlobalDataSource::Instance().CreatbuffTimer();
}

void SplashView::PopInButton() {
  constexpr float kSwollenScale = 1.3f, kSwellSeconds = 0.25f, kSettleSeconds = 0.1f;
  btn->Object().SetActive(true);
  btn->interactable = true;
  FingerGuide::ShowGuideHand(&Object(), engine::Vec3(btn->Transform().AnchoredPosition(), 0),
                             FingerGuide::FingerDirection::Right, false);
  HideLoading();
  enter->SetEnabled(true);
  // Swells the image to 1.3 times its size in 0.25 seconds, then brings it back to 1 in another
  // 0.1. The second tween takes the first one's place in the field, so OnDestroy cancels whichever
  // is running.
  tween = engine::Tween::Scale(&enter->Object(), kSwollenScale, kSwellSeconds).Then(this, [this] {
    tween = engine::Tween::Scale(&enter->Object(), 1, kSettleSeconds);
  });
}

void SplashView::SwitchBtnState() {
  // With nothing to measure, the button may answer as soon as it is shown.
  if (!performance) return SwitchBtnEnable();
  state = LoginState::ReadCfgFinish;
  performance->splash = this;
  // Set last, when the test already has its view and the state already holds back taps.
  performance->BeginTest = true;
}

void SplashView::LoginBtn() {
  constexpr int kFirstLevel = 1;
  // The state is tested first, so a tap that comes too early returns without using up the one
  // login that `loggedIn` allows.
  if (state != LoginState::PerformanceFinish || std::exchange(loggedIn, true)) return;
  // Comes before the settings are applied, since a row of the device table may change the
  // performance level.
  CheckMobileScore();
  Core::hardware->SettingByPerformance();

  corvane::Player& player = corvane::Player::Instance();
  // Both conditions must hold: a save that has already reached a level goes to the lobby, even if
  // it still counts as a first login.
  if (player.IsFirstLogin() && Qel::Data::PlayerProxy::Instance().maxlevel() == 0) {
    engine::Bus::Broadcast("ENTER_LEVEL", kFirstLevel);
    player.OnFirstLogin();
  } else {
    Start(EnterLobby());
  }
  Global::ReplacementOfmonetarySystem();
  player.ResetAdDayCount();
}

engine::Routine SplashView::PrepareLobby() {
  // The map's cells and the lobby's counters show numbers that its templates do not hold.
  constexpr std::string_view kCounterCharacters = "0123456789:/x（）";
  // Where nothing is drawn, there is nothing to make ahead.
  if (!engine::Graphics::IsStarted()) co_return;
  // Reads the labels from the template itself, without creating a lobby. Inactive ones are
  // included, because they may be shown later.
  const auto lobby = engine::Resources::Load<engine::ObjectTemplate>(GameView::RootTemplate());
  for (const auto& label : lobby->Original()->GetAllInChildren<engine::Text>(engine::Inactive::Include)) {
    label->PrepareGlyphs();
  }
  // Shaping decides which font draws each character, so every glyph is prepared in the font that
  // was chosen for it and not in one assumed for all.
  for (const engine::ShapedCharacter& character :
       engine::Shape(engine::ReadMarkup(kCounterCharacters, false), engine::FontWeight::Black)) {
    for (const engine::ShapedGlyph& glyph : character.glyphs) character.font->Prepare(glyph.id);
  }
}

engine::Routine SplashView::EnterLobby() {
  engine::SpritePage::PreloadFor(SceneName::GameScene, "map", GameView::MapPagesNotDrawnOnOpening());
  while (engine::SpritePage::IsSending()) co_await engine::NextFrame();
  // Loads the game scene, and so must wait until the pages have been sent.
  login();
}

// The first row that matches the model or the graphics device decides, and later rows are not
// read. Without a match the performance level stays as it is.
void SplashView::CheckMobileScore() {
  if (!Core::hardware->AllowedModify) return;
  const engine::DeviceFacts& device = engine::Device::Facts();
  for (const corvane::MobileInfoDefine& row : Tables().MobileInfo) {
    if (row.mobileName == device.model || row.gpuName == device.graphicsDevice) {
      return Core::hardware->ModifyPerformance_net(row.mobileType);
    }
  }
}
