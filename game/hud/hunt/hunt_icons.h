#pragma once

#include <optional>
#include <vector>

#include "game/hud/conditions/kill_condition_icons.h"

/// What a hunt asks for: a head for each kill, or one counter when the kills must hit a part of the body.
class HuntIcons {
 public:
  /// Replaces the icons that it made before.
  void Build(engine::Ref<engine::SceneObject> headParent, engine::Ref<engine::SceneObject> organParent);
  /// Starts drawing the pictures that `Build` would show now, which are drawn from models.
  static void DrawAhead();
  void UpdateKillCondition();

 private:
  std::vector<AnimalHeadIconData_UI> animalHeadIconData_UI;
  std::optional<AnimalOrganIconData_UI> animalOrganIconData_UI;
};
