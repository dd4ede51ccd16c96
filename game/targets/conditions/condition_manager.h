#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/battle/records/location.h"
#include "game/core/not_built.h"
#include "game/core/singleton.h"

/// So many kills of one kind.
class KillConditionData {
 public:
  int number = 0;
  int currentNumber = 0;
};

struct TimerStruct {
  bool hasTimer = false;
  float timer = 1;
};

/// What a level that is not won by score asks for.
class ConditionManager : public Singleton<ConditionManager> {
 public:
  static std::string GetLocationStr(Location location) {
    NotBuilt("ConditionManager::GetLocationStr");
    return {};
  }

  std::vector<std::shared_ptr<KillConditionData>> GetKillConditions() const {
    NotBuilt("ConditionManager::GetKillConditions");
    return {};
  }
  TimerStruct Timer() const {
    NotBuilt("ConditionManager::Timer");
    return {};
  }
  TimerStruct AlertTimer() const {
    NotBuilt("ConditionManager::AlertTimer");
    return {};
  }
};
