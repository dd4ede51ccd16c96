#include "game/core/start_game.h"

#include "engine/scene/scenes.h"
#include "engine/widget/typesetting/font.h"
#include "game/core/scene_name.h"
#include "game/ui/toasts/storage_alarm.h"

void StartGame() {
  engine::Font::LookUpAhead();
  engine::Scenes::LoadNow(SceneName::SplashScene);
  WatchFailedWrites();
}
