#pragma once

#include <vector>

#include "engine/scene/component.h"

/// Slides the parts of a menu into place on its first frame.
class GameMainMenu : public engine::Component {
 private:
  ENGINE_COMPONENT(GameMainMenu, ani_Rect);

  void OnFirstFrame() override;

  std::vector<engine::Ref<engine::SceneObject>> ani_Rect;
};
