#pragma once

#include "engine/base/lifetime.h"

class NormalBehavior;

/// One target of a battle.
class TargetObject : public engine::Tracked {
 public:
  /// Only animals have one.
  engine::Ref<NormalBehavior> normalBehavior;
  bool s_isDead = false;
};
