#include "game/core/splash/splash_view.h"

#include "engine/message/bus.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/canvas.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/core/core.h"
#include "game/core/game.h"
#include "game/core/global.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/save/player.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/shell/finger_guide.h"
#include "game/targets/quality/detect_hardware.h"
#include "game/targets/quality/performance_test.h"

using QelCore::Core;

ENGINE_REGISTER(SplashView);

void SplashView::OnCreate() {
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  Get<engine::Canvas>()->SetCamera(camera);
  loading->SetActive(true);
  performance = camera->Get<PerformanceTest>();
  btn->clicked.Add(this, [this] { LoginBtn(); });
  if (FX) FX->Instantiate();
}

void SplashView::OnFirstFrame() {
  btn->interactable = false;
  // The first frame shows these words alone, and their glyphs take longer to draw than this frame's loading.
  for (const engine::Ref<engine::Text>& label : loading->GetAllInChildren<engine::Text>()) label->PrepareGlyphs();
}

void SplashView::showLogin() {
  constexpr float kButtonDelay = 1;
  corvane::Game::DelayedCall(this, [this] { delayTakePlace(); }, kButtonDelay);
  InitQuitView();
}

void SplashView::HideLoading() { loading->SetActive(false); }

void SplashView::InitQuitView() {
  if (std::exchange(createdQuitView, true)) return;
  for (const std::string_view path : {"UnPack/QuitRootPaneNew", "UnPack/LoadingRoot"}) {
    if (const auto root = Core::ResLoader->Load(path)) root->Instantiate()->KeepAcrossScenes();
  }
}

void SplashView::delayTakePlace() {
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
  tween = engine::Tween::Scale(&enter->Object(), kSwollenScale, kSwellSeconds).Then(this, [this] {
    tween = engine::Tween::Scale(&enter->Object(), 1, kSettleSeconds);
  });
}

void SplashView::SwitchBtnState() {
  if (!performance) return SwitchBtnEnable();
  state = LoginState::ReadCfgFinish;
  performance->splash = this;
  performance->BeginTest = true;
}

void SplashView::LoginBtn() {
  constexpr int kFirstLevel = 1;
  if (state != LoginState::PerformanceFinish || std::exchange(loggedIn, true)) return;
  CheckMobileScore();
  Core::hardware->SettingByPerformance();

  corvane::Player& player = corvane::Player::Instance();
  if (player.IsFirstLogin() && Qel::Data::PlayerProxy::Instance().maxlevel() == 0) {
    engine::Bus::Broadcast("ENTER_LEVEL", kFirstLevel);
    player.OnFirstLogin();
  } else {
    login();
  }
  Global::ReplacementOfmonetarySystem();
  player.ResetAdDayCount();
}

void SplashView::CheckMobileScore() {
  if (!Core::hardware->AllowedModify) return;
  const engine::DeviceFacts& device = engine::Device::Facts();
  for (const corvane::MobileInfoDefine& row : Tables().MobileInfo) {
    if (row.mobileName == device.model || row.gpuName == device.graphicsDevice) {
      return Core::hardware->ModifyPerformance_net(row.mobileType);
    }
  }
}
