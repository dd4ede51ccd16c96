#pragma once

#include "engine/scene/component.h"

/// The lobby's main view.
class GameView : public engine::Component {
 public:
  /// Whether the next battle has wind. Each battle sets it again.
  static inline bool IsOpenWindEnter = true;
};
