/*
 * Drives the hunt's battle panel. Init finds the widgets and ties messages to them, so it has to
 * run before OnEnter, which builds the icons and starts the timers and the thermal switch. From
 * then on messages drive the updates: some carry their value, while the name and the alert gauge
 * are read afresh from BattleDataSource.
 */
#include "game/hud/hunt/battle_anim_main_panel_ui_ctrl.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/tables/target_rows.h"
#include "game/hud/hunt/thermal_switch.h"
#include "game/targets/conditions/condition_manager.h"
#include "game/targets/model/target_object.h"
#include "game/ui/framework/ludra_utils.h"

namespace {

// Kept for what its construction does, which is to tie this controller to its UI tag; no code here
// reads it.
const auto kRegistered = Ludra::ControllerType::Of<BattleAnimMainPanelUICtrl>(Ludra::UITag::AnimalMainBattle);

constexpr engine::Color kWanted{0.25f, 0.75f, 0.15f, 1}, kUnwanted{0.9f, 0.2f, 0.15f, 1};

}  // namespace

void BattleAnimMainPanelUICtrl::Init(engine::Ref<engine::SceneObject> root) {
  using Message = Ludra::UIMessageContent;
  BattlePanel::Init(root);
  // OnEnter dereferences this without a check, so it has to be filled here.
  s_bulletShowClass.emplace(Child("View/parent/BulletPoint"));
  scope.Init(*root);
  thermal = Find<ThermalSwitch>("ChangeUIRoot/Infrared");
  s_timerText = Find<engine::Text>("Timer/Time");
  standGuard = Child("ChangeUIRoot/Stand_Guard");
  AddMessage(Message::UpdateObjectName, [this] { SetName(); });
  AddMessage(Message::SetScopeImage, [this](bool shown) { scope.Show(shown); });
  AddMessage(Message::UpdateLevelTimer, [this](std::string left) { s_timerText->text = std::move(left); });
  // The value sent is ignored, because UpdateAlertTimer reads the timer from BattleDataSource, as
  // StartTimers does.
  AddMessage(Message::UpdateAlertTimer, [this](float) { UpdateAlertTimer(); });
  AddMessage(Message::UpdateKillCondition, [this] { icons.UpdateKillCondition(); });
  AddMessage(Message::UpdateBatteryElectricQuantity, [this](float share) { thermal->ShowCharge(share); });
  AddMessage(Message::ElectricQuantityDepletion, [this] { thermal->RunFlat(); });
}

void BattleAnimMainPanelUICtrl::OnEnter() {
  // Cleared on entry and again on exit, so that a bullet from one battle is not carried into
  // another.
  BattleDataSource::Instance().settlementBullet = nullptr;
  s_bulletShowClass->ShowBattleBullets(false);
  icons.Build(Child("View/parent/bg_BattleScore/AnimalHeadPos"), Child("View/parent/bg_BattleScore/AnimalOrganPos"));
  StartTimers();
  thermal->Begin(p_root);
}

void BattleAnimMainPanelUICtrl::OnExit() {
  BattleDataSource::Instance().settlementBullet = nullptr;
  // The thermal state lives in BattleDataSource, not in this panel, so it would stay on after the
  // hunt if not reset here.
  BattleDataSource::Instance().SetOpenThermal(false);
  Child("Name")->SetActive(false);
}

void BattleAnimMainPanelUICtrl::Destroy() {
  // Init sets `thermal`, so it is empty if the panel goes before that.
  if (thermal) thermal->EndGuide();
  BattlePanel::Destroy();
  scope.Destroy();
}

void BattleAnimMainPanelUICtrl::StartTimers() {
  // Comes before the level and alert timers are read below; keep that order.
  ConditionManager::Instance().CreatTimer();
  const TimerStruct clock = BattleDataSource::Instance().LevelTimer();
  Child("Timer")->SetActive(clock.hasTimer);
  s_timerText->text = Ludra::Utils::TimeFormat(static_cast<int>(clock.timer));
  standGuard->SetActive(BattleDataSource::Instance().AlertTimer().hasTimer);
}

void BattleAnimMainPanelUICtrl::UpdateAlertTimer() {
  // The timer is used as a share of the gauge: 0.4 fills it to 40 percent, and values outside 0 to
  // 1 are clamped.
  const float share = engine::Clamp01(BattleDataSource::Instance().AlertTimer().timer);
  const auto bar = standGuard->Child("Gauge/Alert_progress");
  bar->Get<engine::Image>()->fillAmount = share;
  if (share > 0) return;
  standGuard->Get<engine::ClipPlayer>()->Play("BattleMainStandGuardAni");
  // The parent is the Gauge, so the whole gauge disappears while Stand_Guard itself stays active
  // for its clip.
  bar->Parent()->SetActive(false);
}

void BattleAnimMainPanelUICtrl::SetName() {
  const BattleDataSource& battle = BattleDataSource::Instance();
  const auto name = Find<engine::Text>("Name/Text");
  Child("Name")->SetActive(!battle.lookObjectName.empty());
  name->text = battle.lookObjectName;
  const auto conditions = battle.KillConditions();
  // Without a target or any conditions there is nothing to judge, so the colour and the two marks
  // stay as they were.
  if (!battle.LookAtTargetObject || conditions.empty()) return;
  const int type = battle.LookAtTargetObject->m_targetData->Type;
  // One accepting condition is enough. If the conditions accept types 3 and 7, a target of type 7
  // gets the green name and the yes mark, and one of type 5 gets red and no.
  const bool wanted = std::ranges::any_of(conditions, [&](const auto& condition) { return condition->Accepts(type); });
  name->colour = wanted ? kWanted : kUnwanted;
  Child("Name/Text/yes")->SetActive(wanted);
  Child("Name/Text/no")->SetActive(!wanted);
}
