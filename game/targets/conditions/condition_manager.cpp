/*
 * Keeps the goals of a level and judges each kill against them. `InitCondition` loads the kill
 * conditions and time limits and must come before `CreatTimer`, which builds the countdowns from
 * them. `Kill` then tallies and tells the battle state whether the goals are met or the wrong
 * target fell, while the countdowns report their ticks to the UI and at their end finish the match
 * or force the escape.
 */
#include "game/targets/conditions/condition_manager.h"

#include <algorithm>

#include "engine/base/format.h"
#include "game/core/components/call_back_count_down.h"
#include "game/core/global.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/targets/model/target_manager.h"
#include "game/ui/framework/ui_base_controller.h"
#include "game/ui/timers/timer_system_manager.h"

using Ludra::TimerGroup;
using Ludra::UIMessageContent;

// Outside `Heart` to `Head` the text is empty. Inside, the location's number is added to the base,
// so a value of 1 would look up 100101.
std::string ConditionManager::GetLocationStr(Location location) {
  constexpr int kLocationTexts = 100100;
  if (location < Location::Heart || location > Location::Head) return {};
  return Global::GetLanguage(kLocationTexts + static_cast<int>(location));
}

std::string ConditionManager::GetTargetName(int targetType) {
  const auto* type = Tables().GetTargetTypeByID(targetType);
  return type ? Global::GetLanguage(type->name) : "";
}

void ConditionManager::InitCondition(const corvane::LevelConditionDefine* data) {
  Destroy();
  killConditions.clear();
  describe.clear();
  timerValue = alertTimerValue = 0;
  isHeld = false;
  isCanUse = data != nullptr;
  if (!data) return;
  for (size_t i = 0; i < data->NumberList.size(); ++i) {
    // The three lists run in parallel. `at` throws if the target or location list is shorter than
    // the number list.
    killConditions.push_back(std::make_shared<KillConditionData>(data->NumberList[i], data->TargetList.at(i),
                                                                 Location{data->LocationList.at(i)}));
  }
  timerValue = static_cast<float>(data->TimeLimit);
  alertTimerValue = data->AlertTime;
  title = Global::GetLanguage(data->LevelTitle);
  // The generated text reads `killConditions`, so this has to follow the loop.
  describe = data->LevelInfo != 0 ? Global::GetLanguage(data->LevelInfo) : GetDescribe();
}

std::string ConditionManager::GetDescribe() const {
  constexpr int kKillText = 100002;
  std::vector<std::string> lines;
  for (const auto& condition : killConditions) {
    lines.push_back(engine::Format(Global::GetLanguage(kKillText), GetLocationStr(condition->location),
                                   condition->number, GetTargetName(condition->targetType)));
  }
  return engine::Join(lines, ",");
}

void ConditionManager::CreatTimer() {
  constexpr float kClockTick = 1, kAlertTick = 0.02f;
  // Countdowns that were only replaced could never be stopped.
  Destroy();
  auto& timers = Ludra::TimerSystemManager::Instance();
  if (timerValue > 0) {
    const auto show = [](std::string left) { Ludra::SendUIMessage(UIMessageContent::UpdateLevelTimer, left); };
    timerCountDown =
        std::make_shared<CallBackCountDown>(timerValue, kClockTick, engine::Action<std::string>{nullptr, show},
                                            engine::Action<>{nullptr, [] { BattleDataSource::Instance().matchEnd(); }});
    // While held, the countdown is built but not added; `Hold` passes it to the timer system on
    // release.
    if (!isHeld) timers.AddTimer(TimerGroup::Normal, timerCountDown);
  }
  if (alertTimerValue > 0) {
    const auto show = [](float left) { Ludra::SendUIMessage(UIMessageContent::UpdateAlertTimer, left); };
    alertTimerCountDown = std::make_shared<CallBackCountDown>(
        alertTimerValue, kAlertTick, engine::Action<float>{nullptr, show},
        engine::Action<>{nullptr, [] { BattleDataSource::Instance().SetIsForcedEscape(true); }});
    if (!isHeld) timers.AddTimer(TimerGroup::Alert_special, alertTimerCountDown);
  }
}

// Also empties both members, so `Timer` and `AlertTimer` report none. `isHeld` stays, so
// countdowns created afterwards still respect a hold.
void ConditionManager::Destroy() {
  auto& timers = Ludra::TimerSystemManager::Instance();
  timers.RemoveTimer(TimerGroup::Normal, std::exchange(timerCountDown, nullptr));
  timers.RemoveTimer(TimerGroup::Alert_special, std::exchange(alertTimerCountDown, nullptr));
}

void ConditionManager::Hold(bool held) {
  if (std::exchange(isHeld, held) == held) return;
  auto& timers = Ludra::TimerSystemManager::Instance();
  timers.Hold(TimerGroup::Normal, timerCountDown, held);
  timers.Hold(TimerGroup::Alert_special, alertTimerCountDown, held);
}

void ConditionManager::Kill(int targetType, Location location) {
  if (!isCanUse) return;
  // With no conditions, no kill can be wrong. One kill may count for several: given a condition
  // for type 5 anywhere and one for any type at `Head`, a type 5 kill at `Head` tallies both,
  // while a type 7 kill at `Heart` matches neither and is wrong.
  bool isWrong = !killConditions.empty();
  for (const auto& condition : killConditions) {
    const bool rightPlace = condition->location == Location::None || condition->location == location;
    if (!condition->Accepts(targetType) || !rightPlace) continue;
    isWrong = false;
    condition->Tally();
    Ludra::SendUIMessage(UIMessageContent::UpdateKillCondition);
  }
  BattleDataSource& battle = BattleDataSource::Instance();
  if (isWrong) battle.failReason = FailReason::WrongKillTarget;
  battle.isLastShot = IsOver();
}

// True for an empty list, too.
bool ConditionManager::IsOver() const { return std::ranges::all_of(killConditions, &KillConditionData::IsOver); }

bool ConditionManager::ConditionsInspect() const {
  const auto targetMgr = TargetManager::Instance();
  return targetMgr && IsOutOfReach(targetMgr->GetAllTargets());
}

// Each condition is checked alone, and the place of a hit plays no part. With 1 of 3 kills made
// and one matching target alive, 1 + 1 is below 3 and the goal is out of reach; with two alive it
// is not.
bool ConditionManager::IsOutOfReach(const TargetManager::Targets& targets) const {
  return std::ranges::any_of(killConditions, [&](const auto& condition) {
    const auto counts = [&](const auto& target) {
      return !target->IsDead() && condition->Accepts(target->m_targetData->Type);
    };
    return condition->currentNumber + std::ranges::count_if(targets, counts) < condition->number;
  });
}

bool ConditionManager::CheckIsNeedTarget(int targetType) const {
  return std::ranges::any_of(killConditions, [&](const auto& condition) {
    return !condition->IsOver() && condition->targetType == targetType;
  });
}

TimerStruct ConditionManager::Timer() const {
  if (!timerCountDown) return {};
  return {true, timerCountDown->timeLength - timerCountDown->passTime};
}

TimerStruct ConditionManager::AlertTimer() const {
  if (!alertTimerCountDown) return {};
  // After 5 of 20 seconds this gives 0.75. `CreatTimer` builds this countdown only for a time
  // above 0, so the divisor is not zero.
  return {true, 1 - alertTimerCountDown->passTime / alertTimerCountDown->timeLength};
}
