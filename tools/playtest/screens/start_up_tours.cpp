/*
 * Boots the game and pictures the screen one second in.
 */
#include "tools/playtest/run.h"

namespace playtest {
namespace {

const Tour kSplash("Splash", [](Session& game) {
  game.Boot();
  game.RunSeconds(1);
  game.Shot("splash");
});

}  // namespace
}  // namespace playtest
