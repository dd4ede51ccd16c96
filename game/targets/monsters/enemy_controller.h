#pragma once

#include "engine/scene/component.h"
#include "game/core/not_built.h"

/// Walks a room's monster towards the player.
class EnemyController : public engine::Component {
 public:
  void OnDie() { NotBuilt("EnemyController::OnDie"); }
};
