/*
 * Links the thermal toggle to the battle data's thermal state and to a stock of spare batteries.
 * Begin sets the switch up for a hunt and may start the guide, after which the toggle's changes go
 * through OnSwitched. RunFlat marks the battery as empty, which turns the next attempt to switch
 * on into a battery change.
 */
#include "game/hud/hunt/thermal_switch.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "engine/widget/toggle.h"
#include "game/battle/items/level_item_effect.h"
#include "game/battle/weapons/arm_controller.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/panels/pooled_widgets.h"

namespace {

constexpr int kFirstThermalHunt = 10007;
constexpr int kBatteryItem = 9;
constexpr std::string_view s_thermalEnterClipName = "BattleMainInfraredAppear";
constexpr std::string_view kOnClip = "BattleMainInfraredAni";

int BatteriesInStock() { return corvane::Player::Instance().GetLevelItemCountByID(kBatteryItem); }

}  // namespace

ENGINE_REGISTER(ThermalSwitch);

void ThermalSwitch::Verify() { s_InfraredAnim->Require({s_thermalEnterClipName, kOnClip}); }

void ThermalSwitch::OnCreate() {
  s_thermalToggle->changed.Add(this, [this](bool on) { OnSwitched(on); });
}

void ThermalSwitch::Begin(engine::Ref<engine::SceneObject> panel) {
  constexpr auto kGuide = GlobalTypes::GuidType::ThermalGuide;
  const bool isUnlocked = GlobalDataSource::Instance().CurrentLevelID() >= kFirstThermalHunt;
  // Both conditions are needed: a level ID of at least 10007 and a weapon with a scope.
  Object().SetActive(isUnlocked && ArmController::hasScope);
  hasElectricQuantity = true;
  s_thermalToggle->SetOn(BattleDataSource::Instance().OpenThermal());
  ShowBatteries();
  if (!isUnlocked || !corvane::Player::Instance().HasNeedGuid(kGuide)) return;
  Start(Guide(panel));
  // Clears the need for the guide as soon as it starts, so later hunts do not start it again.
  corvane::Player::Instance().SetGuid(kGuide, false);
}

engine::Routine ThermalSwitch::Guide(engine::Ref<engine::SceneObject> panel) {
  constexpr engine::Vec3 kArrowOffset{15, -60, 0};
  // Waits out the appearing clip in real time before the switch's position is read for the arrow.
  co_await engine::RealSeconds(s_InfraredAnim->Play(s_thermalEnterClipName));
  BattleDataSource::Instance().SetGuideProminent(Object());
  const engine::Vec2 place = panel->PointToLocal(Object().Position()) + kArrowOffset;
  s_arrow = PopWidget(Ludra::PrefabTag::ProminentArrow, panel, place);
}

void ThermalSwitch::EndGuide() {
  BattleDataSource::Instance().CloseGuideProminent();
  // Emptying the member makes repeated calls harmless, as the arrow is returned only once.
  if (s_arrow) PushWidget(std::exchange(s_arrow, nullptr));
}

void ThermalSwitch::OnSwitched(bool on) {
  if (!on) {
    s_InfraredAnim->Stop(kOnClip);
    return BattleDataSource::Instance().SetOpenThermal(false);
  }
  if (hasElectricQuantity) {
    s_InfraredAnim->Play(kOnClip);
    BattleDataSource::Instance().SetOpenThermal(true);
  } else {
    // The toggle goes back off even when a spare battery is fitted, so the view opens only on the
    // next switch.
    s_thermalToggle->SetOn(false);
    ChangeBattery();
  }
  EndGuide();
}

void ThermalSwitch::ChangeBattery() {
  // With no spare the flag stays false, and each further attempt to switch on ends here.
  if (BatteriesInStock() <= 0) return;
  LevelItemEffect::EffectPlay(Tables().GetLevelItemByID(kBatteryItem), false);
  hasElectricQuantity = true;
  // Comes after the item's effect, so that the gauge and the count are read afresh.
  ShowBatteries();
}

void ThermalSwitch::RunFlat() {
  hasElectricQuantity = false;
  s_thermalToggle->SetOn(false);
}

void ThermalSwitch::ShowCharge(float share) { s_electricQuantityImage->fillAmount = engine::Clamp01(share); }

void ThermalSwitch::ShowBatteries() {
  ShowCharge(BattleDataSource::Instance().ThermalTime());
  s_batteryCountText->text = std::to_string(BatteriesInStock());
  // At zero the number is hidden rather than shown as 0.
  s_batteryCountText->Object().SetActive(BatteriesInStock() > 0);
}
