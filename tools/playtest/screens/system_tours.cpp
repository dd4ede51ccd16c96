/*
 * Checks the quit dialog, the loading overlay and the toast over the first screen after a boot.
 * The overlay and the toast are timed, so their tours look shortly before and shortly after the
 * moment they should go.
 */
#include "engine/message/bus.h"
#include "engine/scene/application.h"
#include "game/ui/kit/language_label.h"
#include "game/ui/toasts/alert_tips.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

const Tour kQuitDialog("QuitDialog", [](Session& game) {
  game.Boot();
  game.PressEscape();
  game.RunSeconds(0.5f);
  game.Shot("quit");
  game.TapTwice("STAY");
  game.RunSeconds(0.5f);
  Expect(!game.Sees("QUIT?"), "staying closes the dialog");
  game.PressEscape();
  game.Tap("Box/Quit");
  Expect(engine::Application::IsQuitting(), "quitting ends the game");
});

const Tour kLoadingOverlay("LoadingOverlay", [](Session& game) {
  game.Boot();
  engine::Bus::Broadcast("LoadingProgress", true);
  game.RunSeconds(1);
  // The end is announced after one second, yet the overlay must still be there at 1 + 1.5 + 1.4 =
  // 3.9 seconds and be gone at 4.1. The message does not cut its time short.
  engine::Bus::Broadcast("LoadingProgress", false);
  game.RunSeconds(1.5f);
  game.Shot("loading");
  game.RunSeconds(1.4f);
  Expect(game.Sees("LOADING...") && !game.CanTap("Login"), "the overlay covers the screen for four seconds");
  game.RunSeconds(0.2f);
  Expect(game.CanTap("Login"), "and then goes");
});

const Tour kToast("Toast", [](Session& game) {
  game.Boot();
  AlertTips::ShowTips(Translated("PLEASE TRY AGAIN LATER"));
  game.RunSeconds(0.5f);
  game.Shot("toast");
  Expect(game.Sees("PLEASE TRY AGAIN LATER"), "the toast shows");
  // Brings the time to 1.1 seconds, just past the toast's one second.
  game.RunSeconds(0.6f);
  Expect(!game.Sees("PLEASE TRY AGAIN LATER"), "and goes after a second");
});

}  // namespace
}  // namespace playtest
