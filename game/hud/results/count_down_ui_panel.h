#pragma once

#include <optional>

#include "game/hud/results/result_panel.h"
#include "game/hud/results/reward_counter.h"

/// The result of a timed level: the gold that it earned.
class CountDownUIPanel : public ResultPanel {
 private:
  void OnEnter() override;
  void UpdateReward(int magnification) override;
  int Gold() const { return currencies.empty() ? 0 : currencies.front().value; }

  std::optional<RewardCounter> ScoreText;
};
