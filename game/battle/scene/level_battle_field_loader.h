#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvane {

/// Makes the furniture of a battle that belongs to no field.
class LevelBattleFieldLoader {
 public:
  static engine::Ref<engine::SceneObject> LoadUI();
  static engine::Routine LoadUIAsync();
  /// The signs up to that distance, nearest first.
  static std::vector<engine::Ref<engine::SceneObject>> LoadDistanceSigns(int km);
};

}  // namespace corvane
