/*
 * Holds the running state of a battle: the thermal view and its battery, slow motion, the targets
 * of the wave, and the points where targets escape or appear. The battery and the slow motion are
 * both countdown gauges that report their remaining share to the UI by message. The battery drains
 * only while its timer group has a time scale of 1, which follows the thermal view, and HoldGauges
 * can suspend both gauges on top of that. When the slow motion gauge runs out, it puts the speed
 * back to normal itself.
 */
#include "engine/message/bus.h"
#include "game/battle/camera/thermal_test.h"
#include "game/battle/records/player_info.h"
#include "game/core/components/call_back_count_down.h"
#include "game/core/utils/qel_utils.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/current_level.h"
#include "game/targets/animals/normal_behavior.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/ui/framework/ui_base_controller.h"
#include "game/ui/steps/step_working_class.h"
#include "game/ui/timers/timer_system_manager.h"

namespace {

using Ludra::SendUIMessage;
using Ludra::TimerGroup;
using Ludra::UIMessageContent;

/// Replaces `gauge` by a countdown that keeps sending the share that is left of it, and that starts once the battle
/// is no longer `held`.
void RestartGauge(std::shared_ptr<CallBackCountDown>& gauge, TimerGroup group, int seconds, UIMessageContent update,
                  bool held, std::function<void()> onEmpty) {
  constexpr float kTickSeconds = 0.1f;
  const auto length = static_cast<float>(seconds);
  auto& timers = Ludra::TimerSystemManager::Instance();
  // The old countdown has to leave the group before the pointer is replaced; otherwise it would go
  // on sending its own share beside the new one.
  timers.RemoveTimer(group, gauge);
  // The callbacks own copies of what they need, as they run long after this call. With a length of
  // 20 and 5 seconds left, the update carries 0.25.
  gauge = std::make_shared<CallBackCountDown>(
      length, kTickSeconds, engine::Action<float>(nullptr, [=](float left) { SendUIMessage(update, left / length); }),
      engine::Action<>(nullptr, std::move(onEmpty)));
  // A held gauge exists but does not run; HoldGauges(false) puts it into its group later.
  if (!held) timers.AddTimer(group, gauge);
}

// Gives 0 when no gauge was ever made. With 5 of 20 seconds passed it gives 0.75.
float ShareLeft(const std::shared_ptr<CallBackCountDown>& gauge) {
  return gauge ? 1 - gauge->passTime / gauge->timeLength : 0;
}

std::vector<std::shared_ptr<EscapePointData>> ParsePoints(const std::vector<std::string>& texts) {
  std::vector<std::shared_ptr<EscapePointData>> points;
  for (const std::string& text : texts) {
    points.push_back(std::make_shared<EscapePointData>(EscapePointData{Qel::Util::Utils::ToVector3(text)}));
  }
  return points;
}

/// Empty once the battle is over, which a slow motion can outlast.
std::vector<engine::Ref<NormalBehavior>> LivingAnimals(const BattleDataSource& battle) {
  std::vector<engine::Ref<NormalBehavior>> animals;
  // Comes first, because curPlayer is dereferenced only while there is a target manager.
  if (!battle.targetManager) return animals;
  for (const auto& target : battle.targetManager->GetRoundRealTargets(battle.curPlayer->curRound)) {
    if (target && !target->s_isDead && target->normalBehavior) animals.push_back(target->normalBehavior);
  }
  return animals;
}

}  // namespace

// The thermal view needs both the switch and the scope. Either setter works the result out again,
// so their order does not matter, and lowering the scope keeps openThermal, which brings the view
// back when the scope is raised.
void BattleDataSource::SetOpenThermal(bool value) {
  openThermal = value;
  SetThermal(openThermal && scopeActive);
}

void BattleDataSource::SetScopeActive(bool value) {
  scopeActive = value;
  SetThermal(openThermal && scopeActive);
}

void BattleDataSource::SetThermal(bool isOpen) {
  // HandleThermal is not given isOpen; the setters have already written both flags when it runs.
  if (targetManager) targetManager->HandleThermal();
  if (thermalTest) thermalTest->SetEnabled(isOpen);
  engine::Bus::Broadcast("SetMaterialColor", isOpen);
  // A scale of 0 pauses the battery without losing its charge.
  Ludra::TimerSystemManager::Instance().SetTimerSystemTimeScale(TimerGroup::Infrared_Battery, isOpen ? 1 : 0);
}

void BattleDataSource::SetScope(bool active) { SendUIMessage(UIMessageContent::SetScopeImage, active); }

void BattleDataSource::CreatOneBattery(int timeLength) {
  constexpr int kSecondsWhileLearning = 9999;
  // While the thermal guide is still due, the battery gets 9999 seconds in place of timeLength, so
  // that it does not run dry during the lesson.
  const bool isLearning = corvane::Player::Instance().HasNeedGuid(GlobalTypes::GuidType::ThermalGuide);
  RestartGauge(infraredBattery, TimerGroup::Infrared_Battery, isLearning ? kSecondsWhileLearning : timeLength,
               UIMessageContent::UpdateBatteryElectricQuantity, gaugesHeld,
               [] { SendUIMessage(UIMessageContent::ElectricQuantityDepletion); });
  // A new battery starts paused, and the next SetThermal(true) sets it running.
  Ludra::TimerSystemManager::Instance().SetTimerSystemTimeScale(TimerGroup::Infrared_Battery, 0);
}

float BattleDataSource::ThermalTime() const { return ShareLeft(infraredBattery); }

void BattleDataSource::HoldGauges(bool held) {
  // Repeating the same value ends here, so a gauge is not taken out or put back twice.
  if (std::exchange(gaugesHeld, held) == held) return;
  auto& timers = Ludra::TimerSystemManager::Instance();
  // Taken out of its group, not scaled to 0, since the scope sets the battery group's scale even while it is held.
  timers.Hold(TimerGroup::Infrared_Battery, infraredBattery, held);
  timers.Hold(TimerGroup::Normal, slowCountDown, held);
}

void BattleDataSource::SetWave(int value) {
  wave = value;
  OnWaveChange(wave);
}

void BattleDataSource::OnWaveChange(int newWave) { SendUIMessage(UIMessageContent::ShowWaveUI); }

// Needs a live targetManager. The list and both counters are set before the message, so a receiver
// reads the new round's numbers.
void BattleDataSource::OnWaveInit(int currRound) {
  frisbeeObjList = targetManager->FoundAnimalTargetNoBird(currRound);
  residueTargetCount = currRoundTargetCount = static_cast<int>(frisbeeObjList.size());
  SendUIMessage(UIMessageContent::InitFrisbeeData);
}

void BattleDataSource::UpdateFrisbeeObjListData() {
  // Only the remaining count goes down. The list and currRoundTargetCount stay as they were, which
  // keeps the round's total at hand.
  --residueTargetCount;
  SendUIMessage(UIMessageContent::UpdateFrisbeeData);
}

void BattleDataSource::SetIsForcedEscape(bool value) {
  // Setting the same value again does not send the targets running a second time.
  if (std::exchange(isForcedEscape, value) == value) return;
  // Walks a copy, so a ForceRun that ends up changing frisbeeObjList cannot invalidate the loop.
  for (const auto snapshot = frisbeeObjList; const auto& target : snapshot) {
    if (target && target->normalBehavior) target->normalBehavior->ForceRun();
  }
}

void BattleDataSource::InitEscapePointDataArray() {
  escapePointDataArray = ParsePoints(CurrentLevel().escapePointList);
}

void BattleDataSource::InitRefreshPointDataArray() {
  refreshPointDataArray = ParsePoints(CurrentLevel().RefreshPointList);
}

// Frees the first point that holds this target, and does nothing when there is none. A null target
// can only match a point that is free already.
void BattleDataSource::UnbindEscapePoint(engine::Ref<TargetObject> target) {
  const auto bound =
      std::ranges::find_if(escapePointDataArray, [&](auto& point) { return point->targetObject == target; });
  if (bound != escapePointDataArray.end()) (*bound)->targetObject = nullptr;
}

// Links both ways: the point knows its target, and the target's behavior shares ownership of the
// point. Without a behavior only the first link is made.
void BattleDataSource::BindRefreshPoint(engine::Ref<TargetObject> target,
                                        std::shared_ptr<EscapePointData> refreshPoint) {
  if (!target || !refreshPoint) return;
  refreshPoint->targetObject = target;
  if (target->normalBehavior) target->normalBehavior->refreshPoint = std::move(refreshPoint);
}

// A second effect during a running one takes over: its speed applies at once, and the old
// countdown is removed, so it cannot end the new slow motion early.
void BattleDataSource::CreatSlowDownEffect(int timeLength, float magnification) {
  GlobalDeceleration(magnification);
  RestartGauge(slowCountDown, TimerGroup::Normal, timeLength, UIMessageContent::UpdateSlowDownCallback, gaugesHeld,
               [this] {
                 SendUIMessage(UIMessageContent::SlowDownDepletion);
                 CancelGlobalDeceleration();
               });
}

void BattleDataSource::GlobalDeceleration(float magnification) {
  SetRoundSpeed(magnification);
  // Reaches the animals alive at this moment; the round's own speed is set separately above.
  for (const auto& animal : LivingAnimals(*this)) animal->SetWholeSpeed(magnification);
}

void BattleDataSource::CancelGlobalDeceleration() {
  SetRoundSpeed(1);
  for (const auto& animal : LivingAnimals(*this)) animal->ResetWholeSpeed();
}

// The step clock is changed together with the animations, so both run at the same pace. Either may
// be absent, and the other is still set.
void BattleDataSource::SetRoundSpeed(float speed) {
  if (targetManager) targetManager->ChangeRoundAnimSpeed(curPlayer->curRound, speed);
  if (const auto steps = Ludra::WorkControl::StepWorkingClass::instance) steps->timeScale = speed;
}

float BattleDataSource::SlowTime() const { return ShareLeft(slowCountDown); }
