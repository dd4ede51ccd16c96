#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/lifetime.h"

namespace Ludra {

/// One scene of a level's opening show. Made with std::make_shared.
class OpeningOfAShowStepBase : public engine::Tracked {
 public:
  using EventDelegate = std::function<void()>;

  virtual void InitializationData() {}
  virtual void Skip() {}
  void Enter();
  void Exit();

  EventDelegate EnterEvent;
  EventDelegate ExitEvent;

 protected:
  virtual void OnEnter() {}
  virtual void OnExit() {}
};

/// Plays the steps of an opening show in turn.
class OpeningOfAShowBase {
 public:
  using Steps = std::vector<std::shared_ptr<OpeningOfAShowStepBase>>;

  explicit OpeningOfAShowBase(Steps steps);

  /// Leaves the running step, if any, and enters the next.
  void Play();
  /// Cuts the running step short.
  void Skip();
  /// -1 before the first step.
  int stepIndex() const { return index; }
  bool isOver() const { return openingOfAShowSteps.empty() || index >= StepCount(); }

  /// Broadcast before the first step is entered, and before the last is left.
  std::string startEventType;
  std::string endEventType;

 private:
  int StepCount() const { return static_cast<int>(openingOfAShowSteps.size()); }

  Steps openingOfAShowSteps;
  int index = -1;
};

}  // namespace Ludra
