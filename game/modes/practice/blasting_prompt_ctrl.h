#pragma once

#include "engine/scene/component.h"

/// Marks an explosive in a room battle.
class BlastingPromptCtrl : public engine::Component {
 public:
  void OnExplode() { Object().Destroy(); }
};
