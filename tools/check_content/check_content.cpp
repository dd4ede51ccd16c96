// Reads every built resource with all of the game's components at hand, and looks for every asset that the tables name.
// Each mistake is reported with its file and line.

#include <set>

#include "engine/asset/resources.h"
#include "engine/base/lifetime.h"
#include "engine/base/log.h"
#include "engine/platform/folders.h"
#include "engine/render/sprite.h"
#include "engine/scene/hierarchy_builder.h"
#include "tools/pack/tables/table_set.h"

namespace {

using engine::Resources;

void CheckResources() {
  const auto bundle = engine::Bundle::Open(engine::AssetsFolder() / "resources.ab");
  if (!bundle) return engine::LogError("The resources are not built");
  engine::VerifyBuiltHierarchies();
  // One fault can surface through many resources, so each distinct message is logged once, with
  // the first path that met it.
  std::set<std::string> reported;
  for (const auto& [kind, path] : bundle->Entries()) {
    if (kind == "part") continue;  // Checked wherever it is extended.
    try {
      engine::detail::LoadResource(kind, path);
    } catch (const std::exception& problem) {
      if (reported.emplace(problem.what()).second) engine::LogError("{} (in {})", problem.what(), path);
    }
  }
}

// An empty place means that the name is tried as a full path, except for a sound, which is then
// looked for under "Sound/".
bool IsIn(const std::string& place, const tablepack::NamedAsset& asset) {
  if (asset.kind == tablepack::AssetKind::Sound)
    return Resources::Exists("sound", (place.empty() ? "Sound/" : place) + asset.name);
  if (asset.kind == tablepack::AssetKind::Resource) return Resources::Exists({}, place + asset.name);
  // A place may be an atlas or a plain path prefix. If an atlas loads from it, the sprite must be
  // in that atlas; otherwise the place and name together must be a sprite's path.
  const auto atlas = Resources::Load<engine::Atlas>(place);
  return atlas ? static_cast<bool>(atlas->GetSprite(asset.name)) : Resources::Exists("sprite", place + asset.name);
}

void CheckTables(const std::filesystem::path& folder) {
  std::set<std::string> reported;
  for (const tablepack::NamedAsset& asset : tablepack::ReadTableSources(folder).assets) {
    const auto holdsIt = [&](const std::string& place) { return IsIn(place, asset); };
    // The name is recorded last, after every place has failed, so a name that several rows share
    // is reported once, and one that is found is never recorded.
    if (holdsIt({}) || std::ranges::any_of(asset.places, holdsIt) || !reported.insert(asset.name).second) continue;
    engine::LogError("{}: there is no '{}' in [{}]", asset.where, asset.name, fmt::join(asset.places, ", "));
  }
}

}  // namespace

int main(int argc, char** argv) {
  bool failed = false;
  // The checks return nothing; they only log. This listener turns any logged error into the exit
  // code, so it has to exist before they run.
  const engine::LogListener errors(
      [&](engine::LogLevel level, std::string_view) { failed |= level >= engine::LogLevel::Error; });
  engine::Guarded(nullptr, CheckResources);
  // The tables are checked only when their source folder is given as the first argument.
  if (argc > 1) engine::Guarded(nullptr, [&] { CheckTables(argv[1]); });
  return failed ? 1 : 0;
}
