/*
 * Puts a failure message on the screen in place of the loading indicator, and closes the program
 * when the player chooses to quit.
 */
#include "game/core/splash/startup_failure_view.h"

#include "engine/scene/application.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/scene/scenes.h"
#include "engine/widget/text.h"
#include "game/core/splash/splash_view.h"

ENGINE_REGISTER(StartupFailureView, OnClickQuit);

void StartupFailureView::Show(std::string_view reason) {
  // The splash view may not exist at this point, and the message is shown regardless.
  if (const auto splash = engine::Scenes::FindFirst<SplashView>()) splash->HideLoading();
  const auto view = engine::Spawn("UnPack/RoomIsFullRoot")->Get<StartupFailureView>();
  if (!reason.empty()) view->message->text = reason;
}

void StartupFailureView::OnClickQuit() { engine::Application::Quit(); }
