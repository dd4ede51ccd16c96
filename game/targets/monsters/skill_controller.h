#pragma once

#include "engine/scene/component.h"
#include "game/core/not_built.h"

/// Runs the skills of a room's monster.
class SkillController : public engine::Component {
 public:
  void DestroyAll() { NotBuilt("SkillController::DestroyAll"); }
};
