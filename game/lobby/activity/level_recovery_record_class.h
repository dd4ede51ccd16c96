#pragma once

#include "game/core/not_built.h"

/// The timed crown activity.
class LevelRecoveryRecordClass {
 public:
  void AddCount(int count) { NotBuilt("LevelRecoveryRecordClass::AddCount"); }
};
