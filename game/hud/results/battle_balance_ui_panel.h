#pragma once

#include <deque>

#include "game/hud/results/result_panel.h"
#include "game/hud/results/reward_counter.h"

/// One reward on the result panel.
class RewardIcon : public RewardCounter {
 public:
  RewardIcon(engine::Ref<engine::SceneObject> root, const Currency& reward);

  /// The first count; gold then shows its multiplier under `badgeParent`.
  void Present(engine::Ref<engine::SceneObject> badgeParent);
  void UpdateText(int magnification);

 private:
  bool IsGold() const;

  Currency reward;
};

/// The result of a level that is not timed: its stars, crown or medal, or its failure, and what it earned.
class BattleBalanceUIPanel : public ResultPanel {
 public:
  void Init(engine::Ref<engine::SceneObject> root) override;

 private:
  void OnEnter() override;
  void UpdateReward(int magnification) override;

  void InitHeadIcons();
  void InitRewardIcons();
  void JudgePanelType();
  void ShowHuntResult(bool failed);
  void ShowFailure(std::string_view clip);
  void SetShown(std::initializer_list<std::string_view> paths, bool shown);
  void OnAgain();

  std::deque<RewardIcon> rewardIcons;
};
