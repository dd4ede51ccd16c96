#pragma once

#include <vector>

#include "engine/asset/resource.h"
#include "engine/scene/component.h"

namespace engine {
class Sprite;
}  // namespace engine

/// The strip of a room battle's waves, with the boss and the gold at their places. It only shows what it is given.
class LevelProgressInfo : public engine::Component {
 public:
  void Init() {}
  void SetFill(float) {}

 private:
  ENGINE_COMPONENT(LevelProgressInfo, markers, bossSprite, goldSprite);

  std::vector<engine::Ref<engine::SceneObject>> markers;
  engine::Asset<engine::Sprite> bossSprite, goldSprite;
};
