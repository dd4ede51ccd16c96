#pragma once

#include "game/hud/items/item_use_ui_class.h"
#include "game/hud/panels/base_ui_class.h"
#include "game/hud/panels/battle_panel.h"
#include "game/hud/score/score_line.h"

/// The HUD of a level that is played for score with a number of bullets. At the end it turns the rest into score.
class BattleNormalPanelUICtrl : public BattlePanel {
 public:
  void Init(engine::Ref<engine::SceneObject> root) override;
  void OnFrame() override;
  void Destroy() override;

 private:
  std::string_view p_enterAnimationName() const override { return "BattleNormalPanelAppearAni"; }
  std::string_view p_exitAnimationName() const override { return "BattleNormalPanelExitAni"; }
  void OnEnter() override;
  void OnExit() override;

  void SetName();
  void SettleBullets();

  std::optional<ScoreLine> scoreLine;
  std::optional<ItemUseUIClass> s_itemUseUIClass;
  ScopeOverlay scope;
};
