/*
 * Fills the hunt's briefing and the label for an observed animal from shared battle and condition
 * data. The briefing's button only broadcasts a message, which leaves the start of the hunt to
 * whoever listens.
 */
#include "game/hud/hunt/hunt_task_panels.h"

#include "engine/message/bus.h"
#include "engine/widget/text.h"
#include "game/data/state/battle_data_source.h"
#include "game/targets/conditions/condition_manager.h"

namespace {

using Ludra::ControllerType;
using Ludra::UITag;

const auto kBriefing = ControllerType::Of<HuntTaskPanelUI>(UITag::HuntTaskUIPanel);
const auto kInformation = ControllerType::Of<AnimalInformationUIPanelController>(UITag::AnimalInformationUI);

}  // namespace

void HuntTaskPanelUI::Init(engine::Ref<engine::SceneObject> root) {
  UISubController::Init(root);
  OnClick("Btn_Enter", OnClickBtnPlayGame);
  Find<engine::Text>("TitleText")->text = ConditionManager::Instance().title;
  Find<engine::Text>("Text")->text = ConditionManager::Instance().describe;
  // Requested here rather than in OnEnter, to give the pictures a head start on the icons that use
  // them.
  HuntIcons::DrawAhead();
}

void HuntTaskPanelUI::OnEnter() {
  icons.Build(Child("parent/TopIconBG/TargetPos"), Child("parent/TopIconBG/OrganTargetPos"));
}

void HuntTaskPanelUI::OnClickBtnPlayGame() { engine::Bus::Broadcast("OpeningOfAShowPlay"); }

void AnimalInformationUIPanelController::OnEnter() {
  // The name is read once on entry; this panel does not follow later changes while it stays open.
  Find<engine::Text>("Panel/Name")->text = BattleDataSource::Instance().lookObjectName;
}
