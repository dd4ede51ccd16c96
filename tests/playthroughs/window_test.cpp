/*
 * Feeds window events to a running battle and checks that the player loses nothing. The battle is
 * played in an earlier run, in a process of its own, which writes the player's holdings to a file
 * before it quits. This process then boots on the same data folder and compares what it loaded
 * with that note.
 */
#include <SDL.h>

#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/application.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/save/player.h"
#include "tests/support/playthrough.h"
#include "tools/playtest/battle.h"
#include "tools/playtest/bot/bot.h"

namespace playtest {
namespace {

using corvane::Player;

class WindowEvents : public Playthrough {
 protected:
  /// What the game keeps for the player.
  static std::string Holdings() {
    const Player& player = Player::Instance();
    return fmt::format("{} dollars, {} diamonds, {} stamina, level {}", player.Dollars(), player.Diamonds(),
                       player.Hp(), Qel::Data::PlayerProxy::Instance().maxlevel());
  }

  void Tell(SDL_Event event) {
    // SDL copies the event into its queue, so a local one will do; polling at once lets the caller
    // check the effect on its next line.
    SDL_PushEvent(&event);
    game.PollWindow();
  }
  void TellWindow(SDL_WindowEventID change) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = change;
    event.window.windowID = SDL_GetWindowID(Window());
    Tell(event);
  }
  // Tries the ids from 1 to 15 and takes the first that names a window, or null if none does.
  static SDL_Window* Window() {
    for (Uint32 id = 1; id < 16; ++id) {
      if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    }
    return nullptr;
  }
};

// In the middle of a battle the window is made larger, minimised for an hour and closed; the battle goes on through the
// first two, and the next start finds everything the player had.
TEST_F(WindowEvents, ResizingMinimisingAndClosingInABattleLoseNothing) {
  const auto note = game.DataFolder() / "holdings";
  InAnEarlierRun([&] {
    game.options.drawEveryFrame = true;
    EnterLevel(game, 3);
    Bot(game).WaitUntilReady();
    const ShootMediator* battle = ShootMediator::Current().Get();
    ASSERT_NE(Window(), nullptr);

    // The event sent next carries zeros for width and height, so the new size must already be on
    // the window.
    SDL_SetWindowSize(Window(), 720, 1280);
    TellWindow(SDL_WINDOWEVENT_SIZE_CHANGED);
    game.RunSeconds(1);
    EXPECT_EQ(engine::Screen::Size(), engine::Vec2(720, 1280));

    TellWindow(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(engine::Application::IsPaused());
    engine::WallClock::Advance(3600);
    TellWindow(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(engine::Application::IsPaused());
    game.RunSeconds(1);
    EXPECT_EQ(ShootMediator::Current().Get(), battle) << "the same battle goes on";
    Bot(game).ShootOnce();

    // Noted before the quit event, so the comparison shows whether quitting saved everything held
    // at this moment.
    engine::WriteFile(note, Holdings());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Tell(quit);
    EXPECT_TRUE(engine::Application::IsQuitting());
  });
  game.Boot();
  EXPECT_EQ(Holdings(), engine::ReadFile(note));
}

}  // namespace
}  // namespace playtest
