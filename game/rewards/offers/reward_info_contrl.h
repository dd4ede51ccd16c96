#pragma once

#include "engine/scene/component.h"
#include "game/core/not_built.h"

/// Presents what a level's draw and items have given.
class RewardInfoContrl : public engine::Component {
 public:
  void UseItemReduceAttackRange() { NotBuilt("RewardInfoContrl::UseItemReduceAttackRange"); }
};
