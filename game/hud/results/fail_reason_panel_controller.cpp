/*
 * Shows the reason for a lost battle for two seconds and then closes itself; OnExit cancels the
 * wait if the panel goes earlier.
 */
#include "game/hud/results/fail_reason_panel_controller.h"

#include "engine/widget/text.h"
#include "game/data/state/battle_data_source.h"
#include "game/ui/framework/ui_base_controller.h"

namespace {

const auto kRegistered = Ludra::ControllerType::Of<FailReasonPanelController>(Ludra::UITag::FailReason);

}  // namespace

void FailReasonPanelController::OnEnter() {
  constexpr float s_time = 2;
  Find<engine::Text>("Image/Text")->text = BattleDataSource::Instance().GetFailReasonToString();
  s_coroutine = engine::Tween::Delay(this, s_time, [this] { Close(); }).On(p_root);
}

void FailReasonPanelController::Destroy() {
  UISubController::Destroy();
  // Opened from Destroy, the result follows whatever made the panel go.
  Ludra::UIBaseController::Instance()->OpenControllerr(Ludra::UITag::BattleBalancePanel);
}
