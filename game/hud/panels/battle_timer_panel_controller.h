#pragma once

#include "game/hud/items/item_use_ui_class.h"
#include "game/hud/panels/battle_panel.h"

class ShootView;

/// The HUD of a timed level. It counts in, runs the battle's clock and ends the battle when that has run out.
class BattleTimerPanelController : public BattlePanel {
 public:
  void Init(engine::Ref<engine::SceneObject> root) override;
  void OnFrame() override;

 private:
  enum class Stage { Stopped, CountingIn, Running, TimedOut };

  std::string_view p_enterAnimationName() const override { return "BattleNormalPanelAppearAni"; }
  void OnEnter() override;
  void OnExit() override;

  void EnterStage(Stage next);
  void SetTimerShow();
  void SetProgress(float shareLeft);
  void CreatGoldUI();

  std::optional<ItemUseUIClass> s_itemUseUIClass;
  engine::Ref<engine::ClipPlayer> s_countDownAnimation;
  engine::Ref<ShootView> view;
  Stage stage = Stage::Stopped;
  /// Of the count-in's or the time-out's clip.
  float clipSecondsLeft = 0;
  std::vector<engine::Ref<engine::SceneObject>> goldPopups;
};
