// Reads every built resource with all of the game's components at hand, and names each mistake by file and line.

#include <set>

#include "engine/asset/resources.h"
#include "engine/base/log.h"
#include "engine/platform/folders.h"
#include "engine/scene/hierarchy_builder.h"

int main() {
  std::set<std::string> problems;
  const engine::LogListener errors([&](engine::LogLevel level, std::string_view message) {
    if (level >= engine::LogLevel::Error) problems.emplace(message);
  });
  const auto bundle = engine::Bundle::Open(engine::AssetsFolder() / "resources.ab");
  if (!bundle) return 1;

  engine::VerifyBuiltHierarchies();
  for (const auto& [kind, path] : bundle->Entries()) {
    if (kind == "part") continue;  // Checked wherever it is extended.
    try {
      engine::detail::LoadResource(kind, path);
    } catch (const std::exception& problem) {
      if (problems.emplace(problem.what()).second) fmt::print(stderr, "{} (in {})\n", problem.what(), path);
    }
  }
  return problems.empty() ? 0 : 1;
}
