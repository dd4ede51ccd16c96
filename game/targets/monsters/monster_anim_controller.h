#pragma once

#include "engine/scene/component.h"
#include "game/core/not_built.h"

/// Animates a room's monster.
class MonsterAnimController : public engine::Component {
 public:
  void PlayDeath() { NotBuilt("MonsterAnimController::PlayDeath"); }
};
