/*
 * Names the program and starts it by loading the splash scene.
 */
#include "game/core/start_game.h"

#include "engine/scene/scenes.h"
#include "engine/widget/typesetting/font.h"
#include "game/core/install/copy_on_install.h"
#include "game/core/scene_name.h"
#include "game/ui/toasts/storage_alarm.h"

const engine::AppIdentity& GameIdentity() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const engine::AppIdentity identity = {.name = "brightvale",
                                               .identifier = "com.corvane.brightvale",
                                               .release = "1.0.0",
                                               .installArchive = std::string(Qel::Data::CopyOnInstall::kArchiveName)};
  return identity;
}

void StartGame() {
  // Comes before the scene, whose texts are the first to need fonts.
  engine::Font::LookUpAhead();
  engine::Scenes::LoadNow(SceneName::SplashScene);
  WatchFailedWrites();
}
