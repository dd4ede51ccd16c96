#pragma once

#include "engine/message/facade.h"

/// Runs a battle, from its first round to its result.
class ShootMediator : public engine::Mediator {
 public:
  /// True once the match has ended or failed.
  static inline bool isMatch = false;
};
