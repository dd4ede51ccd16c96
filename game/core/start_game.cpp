#include "game/core/start_game.h"

#include "engine/scene/scenes.h"
#include "game/core/scene_name.h"

void StartGame() { engine::Scenes::LoadNow(SceneName::SplashScene); }
