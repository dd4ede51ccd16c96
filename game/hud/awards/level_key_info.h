#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class ClipPlayer;
}  // namespace engine

/// The row of keys, into which a key that a target dropped flies.
class LevelKeyInfo : public engine::Component {
 public:
  /// At a point of the world.
  void OnFallKey(engine::Vec3 hitPos);

 private:
  ENGINE_COMPONENT(LevelKeyInfo, mList, mAni);

  engine::Routine OnDropKey(engine::Vec3 hitPos);

  std::vector<engine::Ref<engine::SceneObject>> mList;
  engine::Ref<engine::ClipPlayer> mAni;
  /// The keys that the player held when this one fell.
  int index = 0;
};
