#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Ludra::WorkControl {

/// One small piece of behaviour, such as walking to a point or waiting. It runs once.
class Step {
 public:
  virtual ~Step() = default;

  /// Starts it if need be, and updates it.
  void Work(float deltaTime);
  void End() { OnEnd(); }

  virtual void OnStart() = 0;
  virtual void OnUpdate(float deltaTime) = 0;
  virtual void OnEnd() = 0;
  virtual bool CanEnd() = 0;

 private:
  bool s_isWorked = false;
};

using InspectFuction = std::function<bool()>;

/// A chain of steps, played one after the other.
class StepControllClass {
 public:
  StepControllClass(std::vector<std::shared_ptr<Step>> stepArray, InspectFuction workCondition)
      : workCondition(std::move(workCondition)), s_stepArray(std::move(stepArray)) {}

  void Work(float deltaTime);
  bool Over() const { return needStop || s_index >= s_stepArray.size(); }

  /// The chain is dropped for good once this is false. It should hold a `Ref` to whatever the steps move.
  InspectFuction workCondition;
  bool needStop = false;

 private:
  std::vector<std::shared_ptr<Step>> s_stepArray;
  size_t s_index = 0;
};

/// Lets a step wait.
class TimerClass {
 public:
  explicit TimerClass(float maxTime) : maxTime(maxTime) {}

  void Advance(float deltaTime) { s_currentTime += deltaTime; }
  bool IsTimerOver() const { return maxTime <= s_currentTime; }

  float maxTime;

 private:
  float s_currentTime = 0;
};

}  // namespace Ludra::WorkControl
