/*
 * Turns the command line into a list of runs and hands it to PlayAll, whose result becomes the
 * exit code. The sub-commands come from Command::All(), so a newly registered command appears here
 * by itself; "window" is added by hand and mapped onto the "levels" or "screens" command. A failed
 * Expect while planning ends in main's catch and prints one line.
 */
#include <CLI/CLI.hpp>
#include <cctype>

#include "tools/playtest/run.h"

namespace {

using playtest::Command;

std::vector<playtest::Run> Plan(std::string_view command, const std::vector<std::string>& arguments) {
  const auto found = std::ranges::find(Command::All(), command, &Command::name);
  playtest::Expect(found != Command::All().end(), fmt::format("there is a command '{}'", command));
  return found->plan(arguments);
}

/// A screen's tour or a level, up to its first picture.
std::vector<playtest::Run> PlanByHand(const std::vector<std::string>& arguments) {
  const std::string start = arguments.empty() ? "Splash" : arguments.front();
  // A leading digit chooses the command: "12" goes to "levels", "Splash" to "screens". The cast is
  // needed because isdigit is undefined for negative char values.
  return Plan(std::isdigit(static_cast<unsigned char>(start[0])) ? "levels" : "screens", {start});
}

}  // namespace

int main(int argc, char** argv) try {
  playtest::Options options;
  std::vector<std::string> arguments;
  // Starts from the default width and height, so that leaving out --size keeps them.
  std::pair<int, int> size{options.width, options.height};

  CLI::App app("Plays Brightvale as a player would, and reports what happened.");
  // With fallthrough, the shared options may also stand after the sub-command's name.
  app.require_subcommand(1)->fallthrough();
  app.add_option("--seed", options.seed, "Seeds every random source");
  app.add_option("--data", options.dataFolder, "The data folder, in place of a temporary one");
  app.add_option("--shots", options.shotsFolder, "Writes PNG pictures into this folder");
  app.add_option("--size", size, "The screen, as WxH")->delimiter('x')->allow_extra_args(false);
  app.add_option_function<std::string>(
      "--language", [&](const std::string& locale) { options.language = engine::LanguageOfLocale(locale); },
      "The device's language, as a locale: de, es, zh_CN");
  app.add_option("--feature", options.featuresOn, "Switches an A/B feature on")->allow_extra_args(false);
  app.add_option("--no-feature", options.featuresOff, "Switches an A/B feature off")->allow_extra_args(false);
  bool withoutShop = false;
  app.add_flag("--no-shop", withoutShop, "The campaign never buys anything, and must stall before its last level");
  app.add_option("--jobs", options.jobs, "How many runs play at once (half the cores by default)")
      ->check(CLI::NonNegativeNumber);
  // All sub-commands can fill the same vector because exactly one of them is accepted per call.
  for (const Command& command : Command::All())
    app.add_subcommand(command.name, command.help)->add_option("what", arguments);
  app.add_subcommand("window", "[NAME|LEVEL]: play by hand, starting there")->add_option("where", arguments);
  CLI11_PARSE(app, argc, argv);

  std::tie(options.width, options.height) = size;
  // The flag travels as a last word among the arguments, since a planner receives nothing else.
  if (withoutShop) arguments.emplace_back("--no-shop");
  const std::string command = app.get_subcommands().front()->get_name();
  options.byHand = command == "window";
  return PlayAll(options, options.byHand ? PlanByHand(arguments) : Plan(command, arguments)) ? EXIT_SUCCESS
                                                                                             : EXIT_FAILURE;
} catch (const std::exception& failure) {
  fmt::print(stderr, "playtest: {}\n", failure.what());
  return EXIT_FAILURE;
}
