/*
 * Plans five runs of random play, each from a save at a different point of the game. A run boots,
 * passes levels if it has to, lets the Monkey act for the given seconds and reports where that
 * ended. Unless the game is quitting by then, the Monkey must also find its way back to the lobby.
 */
#include "tools/playtest/monkey.h"

#include "engine/base/format.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "game/core/local_data/player_proxy.h"
#include "tools/playtest/lobby.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

std::vector<Run> Plan(const std::vector<std::string>& arguments) {
  const auto seconds = arguments.size() == 1 ? engine::ParseFloat(arguments.front()) : std::nullopt;
  Expect(seconds.has_value(), "a number of seconds is given");
  std::vector<Run> runs;
  // With 0 no level is passed, so that run starts from the save as Boot leaves it.
  for (const int passed : {0, 12, 24, 47, 55}) {
    runs.push_back({fmt::format("monkey after level {}", passed), [=](Session& game) {
                      game.Boot();
                      if (passed > 0) PassLevelsUpTo(passed, ShootPhase::Silver);
                      // Read before the Monkey plays, as its touches may raise the level.
                      const int reached = Qel::Data::PlayerProxy::Instance().maxlevel();
                      Monkey monkey(game, passed);
                      monkey.PlayFor(*seconds);
                      game.Shot(fmt::format("monkey{}", passed));
                      // Taken before the return to the lobby, which changes the active scene.
                      const std::string ending(engine::Scenes::ActiveName());
                      if (engine::Application::IsQuitting()) {
                        return fmt::format("from level {}, {} actions, ending with a quit in '{}'", reached,
                                           monkey.Actions(), ending);
                      }
                      monkey.ReturnToLobby();
                      return fmt::format("from level {}, {} actions, ending in '{}', and back in the lobby", reached,
                                         monkey.Actions(), ending);
                    }});
  }
  return runs;
}

const Command kMonkey("monkey", "SECONDS: random touches, Escapes and pauses, from several saves", &Plan);

}  // namespace
}  // namespace playtest
