#pragma once

#include <vector>

#include "engine/base/lifetime.h"
#include "game/core/not_built.h"

class TargetObject;

/// The targets of a level, round by round.
class TargetManager : public engine::Tracked {
 public:
  void HandleThermal() { NotBuilt("TargetManager::HandleThermal"); }
  void ChangeRoundAnimSpeed(int round, float ratio) { NotBuilt("TargetManager::ChangeRoundAnimSpeed"); }
  std::vector<engine::Ref<TargetObject>> FoundAnimalTargetNoBird(int round) const {
    NotBuilt("TargetManager::FoundAnimalTargetNoBird");
    return {};
  }
  std::vector<engine::Ref<TargetObject>> GetRoundRealTargets(int round) const {
    NotBuilt("TargetManager::GetRoundRealTargets");
    return {};
  }
};
