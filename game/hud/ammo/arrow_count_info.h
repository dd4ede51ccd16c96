#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

/// A row of arrows, each drawn as unused or used.
class ArrowCountInfo : public engine::Component {
 public:
  int MaxArrowCount() const { return static_cast<int>(Arrows.size()); }
  void Init(int cur, int total);
  void showCurrentArrow(int cur);

 private:
  ENGINE_COMPONENT(ArrowCountInfo, Arrows, UnUsed, Used);

  void ShowUnused(int count);

  std::vector<engine::Ref<engine::Image>> Arrows;
  engine::Asset<engine::Sprite> UnUsed, Used;
  int mTotal = 0;
};
