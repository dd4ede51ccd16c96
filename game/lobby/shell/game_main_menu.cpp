/*
 * Every listed part is tweened to anchored position zero at once, so each must start from an
 * offset in the scene.
 */
#include "game/lobby/shell/game_main_menu.h"

#include "engine/scene/registration.h"
#include "engine/tween/tween.h"

ENGINE_REGISTER(GameMainMenu);

void GameMainMenu::OnFirstFrame() {
  constexpr float kSlideSeconds = 0.3f;
  for (const auto& part : ani_Rect) engine::Tween::MoveAnchored(part, {}, kSlideSeconds);
}
