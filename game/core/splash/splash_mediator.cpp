/*
 * Ties the splash view to the progress of start-up. The constructor hands the view its way into
 * the game scene, and the login is offered once the configuration has been read, either on its
 * notification or at registration.
 */
#include "game/core/splash/splash_mediator.h"

#include "engine/message/bus.h"
#include "game/core/core.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/core/local_data/data_core.h"
#include "game/core/mediator_plug.h"
#include "game/core/orrin_facade.h"
#include "game/core/scene_name.h"
#include "game/core/sound/bg_music.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/splash/splash_view.h"
#include "game/data/save/version_upgrade_adapter.h"
#include "game/services/adverts/ad_types.h"

namespace {

using QelCore::Core;

// Initialised as the program starts, so pairing the mediator with its enum value needs no call.
const auto kPlugged = Qel::Entity::MediatorType::Of<SplashMediator>(Qel::Entity::MediatorEnum::Splash);

}  // namespace

SplashMediator::SplashMediator(std::string name, engine::Ref<engine::SceneObject> view)
    : Mediator(std::move(name), view), splash(view->Get<SplashView>()) {
  splash->login = {nullptr, [] { Core::ResLoader->LoadSceneAsync(SceneName::GameScene); }};
  engine::Bus::Broadcast("UI_OPEN", corvane::UIEnum::Splash);
}

std::vector<std::string_view> SplashMediator::Interests() const { return {UMessage::ConfigReaded}; }

// The configuration may have been read before this mediator was registered. Its notification has
// then gone by, so the login is offered here.
void SplashMediator::OnRegister() {
  if (Core::phase == Core::Init_Phase::phase_finish && Core::DCore->DataReady) InviteToLogIn();
}

// ConfigReaded is the only interest, so there is no need to look at which notification came.
void SplashMediator::HandleNotification(const engine::Notification&) {
  InviteToLogIn();
  engine::Bus::Broadcast("UI_OPEN", corvane::UIEnum::Start);
  corvane::VersionUpgradeAdapter::CheckWeapons();
}

void SplashMediator::InviteToLogIn() {
  Core::Sound->PlayBGM(BGMusic::kLobbyMusic);
  Core::Sound->Play("SE_TITLE");
  splash->showLogin();
  splash->SwitchBtnState();
}
