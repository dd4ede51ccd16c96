#pragma once

#include "game/hud/hunt/hunt_icons.h"
#include "game/hud/panels/base_ui_class.h"
#include "game/hud/panels/battle_panel.h"

class ThermalSwitch;

/// The HUD of a hunt: what is still to be taken, the time left, the name of what is in the sight, the thermal switch.
class BattleAnimMainPanelUICtrl : public BattlePanel {
 public:
  void Init(engine::Ref<engine::SceneObject> root) override;
  void Destroy() override;

 private:
  std::string_view p_enterAnimationName() const override { return "BattleMainUIPanelAppearAni"; }
  std::string_view p_exitAnimationName() const override { return "BattleMainUIPanelExitAni"; }
  void OnEnter() override;
  void OnExit() override;

  void StartTimers();
  void UpdateAlertTimer();
  void SetName();

  HuntIcons icons;
  ScopeOverlay scope;
  engine::Ref<ThermalSwitch> thermal;
  engine::Ref<engine::Text> s_timerText;
  engine::Ref<engine::SceneObject> standGuard;
};
