/*
 * Sets the identity, opens window and audio, starts the game and stays in the window's loop; a
 * standard exception on the way is logged and becomes a failing exit code.
 */
#include <cstdlib>

#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/platform/window.h"
#include "game/core/start_game.h"

int main() {
  try {
    engine::Device::SetIdentity(GameIdentity());
    engine::Window window({.title = "Brightvale"});
    engine::Mixer::OpenDevice();
    StartGame();
    window.Run();
    engine::Mixer::Close();
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    engine::LogError("Brightvale cannot start: {}", failure.what());
    return EXIT_FAILURE;
  }
}
