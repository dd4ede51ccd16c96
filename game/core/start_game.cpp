#include "game/core/start_game.h"

#include "engine/render/sprite_page.h"
#include "engine/scene/scenes.h"
#include "engine/widget/typesetting/font.h"
#include "game/core/scene_name.h"

void StartGame() {
  // The first frame draws from this page alone. The splash picture's large page is left to the second: decoded here, it
  // would hold up the threads that the first frame waits for.
  engine::SpritePage::DecodeAhead("boot");
  engine::Font::LookUpAhead();
  engine::Scenes::LoadNow(SceneName::SplashScene);
}
