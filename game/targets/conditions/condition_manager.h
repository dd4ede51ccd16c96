#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/lifetime.h"
#include "game/battle/records/location.h"
#include "game/core/singleton.h"

namespace corvane {
struct LevelConditionDefine;
}

class CallBackCountDown;
class TargetObject;

/// A count that has to reach a number.
class ConditionDataBase {
 public:
  explicit ConditionDataBase(int number) : number(number) {}
  virtual ~ConditionDataBase() = default;
  void Tally() { ++currentNumber; }
  virtual bool IsOver() const = 0;

  int number;
  int currentNumber = 0;
};

/// So many kills of one kind.
class KillConditionData : public ConditionDataBase {
 public:
  static constexpr int kAnyType = 0;

  KillConditionData(int number, int targetType, Location location)
      : ConditionDataBase(number), targetType(targetType), location(location) {}
  bool IsOver() const override { return currentNumber >= number; }
  bool Accepts(int type) const { return targetType == kAnyType || targetType == type; }

  int targetType;
  /// `None` accepts any.
  Location location;
};

/// A time limit, which is met while it has not been exceeded.
class TimerConditionData : public ConditionDataBase {
 public:
  using ConditionDataBase::ConditionDataBase;
  bool IsOver() const override { return number >= currentNumber; }
};

struct TimerStruct {
  bool hasTimer = false;
  float timer = 1;
};

/// What a level that is not won by score asks for.
class ConditionManager : public Singleton<ConditionManager> {
 public:
  static std::string GetLocationStr(Location location);
  static std::string GetTargetName(int targetType);

  /// Null for a level without conditions.
  void InitCondition(const corvane::LevelConditionDefine* data);
  /// Starts the countdowns.
  void CreatTimer();
  /// Stops them.
  void Destroy();
  /// Holds the countdowns, which keep the time they had, or lets them run on.
  void Hold(bool held);
  void Kill(int targetType, Location location);

  /// Whether nothing is left to do.
  bool IsOver() const;
  /// Whether too few targets are left alive to meet the conditions.
  bool ConditionsInspect() const;
  bool IsOutOfReach(const std::vector<engine::Ref<TargetObject>>& targets) const;
  bool CheckIsNeedTarget(int targetType) const;
  std::vector<std::shared_ptr<KillConditionData>> GetKillConditions() const { return killConditions; }
  /// The seconds left.
  TimerStruct Timer() const;
  /// The share of the alert time that is left.
  TimerStruct AlertTimer() const;

  bool isCanUse = false;
  std::string title, describe;

 private:
  std::string GetDescribe() const;

  std::vector<std::shared_ptr<KillConditionData>> killConditions;
  float timerValue = 0, alertTimerValue = 0;
  std::shared_ptr<CallBackCountDown> timerCountDown, alertTimerCountDown;
  bool isHeld = false;
};
