#pragma once

#include "engine/scene/component.h"
#include "game/core/not_built.h"
#include "game/data/state/battle_types.h"

/// Hands out in the battle what the draw before it gave.
class RewardInfoContrl : public engine::Component {
 public:
  void OnObtainsTheReward(LotteryResults rewardResult, int rewardId) {
    NotBuilt("RewardInfoContrl::OnObtainsTheReward");
  }
  void OnSettle() { NotBuilt("RewardInfoContrl::OnSettle"); }
};
