/*
 * Spawns the battle's root object, at once or after loading its asset over several frames, and the
 * row of distance signs.
 */
#include "game/battle/scene/level_battle_field_loader.h"

#include <algorithm>

#include "engine/asset/resources.h"
#include "engine/base/format.h"
#include "engine/scene/object_template.h"

namespace corvane {
namespace {

constexpr char kBattleRoot[] = "UnPack/ShootRoot";

}  // namespace

engine::Ref<engine::SceneObject> LevelBattleFieldLoader::LoadUI() { return engine::Spawn(kBattleRoot); }

engine::Routine LevelBattleFieldLoader::LoadUIAsync() {
  co_await engine::Resources::LoadAcrossFrames(kBattleRoot);
  LoadUI();
}

// Signs stand at 30, 50, 70 and so on up to 130, so a `km` of 75 gives three and one below 30
// gives none. A distance without a template is skipped.
std::vector<engine::Ref<engine::SceneObject>> LevelBattleFieldLoader::LoadDistanceSigns(int km) {
  constexpr int kNearest = 30, kSpacing = 20, kFarthest = 130;
  std::vector<engine::Ref<engine::SceneObject>> signs;
  for (int distance = kNearest; distance <= std::min(km, kFarthest); distance += kSpacing) {
    const std::string path = engine::Format("Prefabs/Targets/voddistancesign@{0}", distance);
    if (const auto sign = engine::Resources::Load<engine::ObjectTemplate>(path)) signs.push_back(sign->Instantiate());
  }
  return signs;
}

}  // namespace corvane
