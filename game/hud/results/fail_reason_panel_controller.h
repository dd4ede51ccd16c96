#pragma once

#include "engine/tween/tween.h"
#include "game/ui/framework/ui_sub_controller.h"

/// Says for a moment why the battle was lost, and then makes way for the result.
class FailReasonPanelController : public Ludra::UISubController {
 public:
  Ludra::UILayer layer() const override { return Ludra::UILayer::Tip; }
  void Destroy() override;

 private:
  std::string_view p_enterAnimationName() const override { return "FailReasonPanelAni"; }
  void OnEnter() override;
  void OnExit() override { s_coroutine.Cancel(); }

  engine::Tween s_coroutine;
};
