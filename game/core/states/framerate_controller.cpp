/*
 * Copies the left scene's name from a level change's payload into a static, ignoring payloads of
 * another type.
 */
#include "game/core/states/framerate_controller.h"

#include "engine/scene/registration.h"

ENGINE_REGISTER(FramerateController);

void FramerateController::OnLevelChanged(const Param& param) {
  const auto* change = std::any_cast<Qel::FSM::LevelChanged>(&param.obj);
  if (change && param.NowGameState == Qel::FSM::GameState::LevelChanged) preScene = change->curLevel;
}
