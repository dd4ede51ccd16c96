#pragma once

#include "engine/scene/component.h"
#include "game/core/not_built.h"
#include "game/data/tables/target_rows.h"

/// Keeps a level's birds together.
class LevelFlockController : public engine::Component {
 public:
  void InitFlock(const corvane::BirdFlockDefine& row, int birdCount) { NotBuilt("LevelFlockController::InitFlock"); }
};
