#include "tools/playtest/monkey.h"

#include "engine/base/format.h"
#include "engine/scene/scenes.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

std::vector<Run> Plan(const std::vector<std::string>& arguments) {
  const auto seconds = arguments.size() == 1 ? engine::ParseFloat(arguments.front()) : std::nullopt;
  Expect(seconds.has_value(), "a number of seconds is given");
  return {{"monkey", [seconds](Session& game) {
             game.Boot();
             Monkey monkey(game);
             monkey.PlayFor(*seconds);
             game.Shot("monkey");
             return fmt::format("{} actions, ending in '{}'", monkey.Actions(), engine::Scenes::ActiveName());
           }}};
}

const Command kMonkey("monkey", "SECONDS: random touches, Escapes and pauses", &Plan);

}  // namespace
}  // namespace playtest
