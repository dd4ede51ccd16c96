/*
 * Turns the registered tours into runs, choosing them by the names given, or taking them all when
 * there are none.
 */
#include "engine/base/format.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

Run RunOf(const Tour& tour) {
  return {tour.name, [play = tour.play](Session& game) {
            play(game);
            return std::string();
          }};
}

/// A name that ends in "*" stands for all that start that way.
bool Matches(std::string_view name, const Tour& tour) {
  if (!name.ends_with('*')) return engine::EqualsIgnoringCase(name, tour.name);
  // For "shop*" the first four letters are compared, so a shorter tour name cannot match; "*"
  // alone compares two empty strings and matches every tour.
  return engine::EqualsIgnoringCase(name.substr(0, name.size() - 1), tour.name.substr(0, name.size() - 1));
}

std::vector<Run> Plan(const std::vector<std::string>& names) {
  std::vector<Run> runs;
  for (const std::string& name : names.empty() ? std::vector<std::string>{"*"} : names) {
    const size_t before = runs.size();
    for (const Tour& tour : Tour::All()) {
      if (Matches(name, tour)) runs.push_back(RunOf(tour));
    }
    // Checked for each name, so a mistyped one fails even if the others match.
    Expect(runs.size() > before, fmt::format("there is a screen '{}'", name));
  }
  return runs;
}

const Command kScreens("screens", "[NAME...]: opens, uses and closes the named screens, or all", &Plan);

}  // namespace
}  // namespace playtest
