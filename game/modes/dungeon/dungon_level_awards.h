#pragma once

#include <vector>

#include "engine/asset/resource.h"
#include "game/modes/dungeon/dungon_manager.h"

namespace corvane {
struct LevelDefine;
}
namespace engine {
class SceneObject;
class Sprite;
}  // namespace engine

namespace dungon {

/// The rewards that a won dungeon level pays, from its "id:type:count" entries. Entries of another shape are skipped.
std::vector<DungonLevelAward> LevelAwards(const corvane::LevelDefine& level);

/// The pictures of the rewards that have no item of their own.
struct AwardIcons {
  engine::Asset<engine::Sprite> gold, talent;
};

/// Hides `item` and lays out a copy of it beside it for each award, with the award's count and picture.
void ShowLevelAwards(const std::vector<DungonLevelAward>& awards, engine::SceneObject& item, const AwardIcons& icons);

}  // namespace dungon
