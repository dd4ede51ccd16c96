#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

/// Counts down to the next dungeon map, on any screen that carries it.
class DungonOpenTimeController : public engine::Component {
 private:
  ENGINE_COMPONENT(DungonOpenTimeController);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void Show();

  engine::Ref<engine::Text> expiredTime;
  int mLeftTime = 0;
  double mLastDelta = 0;
};
