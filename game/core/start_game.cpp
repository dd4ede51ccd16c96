#include "game/core/start_game.h"

#include "engine/render/sprite_page.h"
#include "engine/scene/scenes.h"
#include "engine/widget/typesetting/font.h"
#include "game/core/scene_name.h"

void StartGame() {
  // The boot scene draws from these in its first two frames, and the large one takes longer to decode than the first
  // frame takes to come.
  for (const char* topic : {"boot", "splash"}) engine::SpritePage::DecodeAhead(topic);
  engine::Font::LookUpAhead();
  engine::Scenes::LoadNow(SceneName::SplashScene);
}
