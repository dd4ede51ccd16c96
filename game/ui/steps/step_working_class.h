#pragma once

#include "engine/scene/component.h"
#include "game/ui/steps/step.h"
#include "game/ui/timers/real_step_clock.h"

namespace Ludra::WorkControl {

/// Runs chains of steps on the fixed step, in real time. It goes with its scene.
class StepWorkingClass : public engine::Component {
 public:
  /// The scene's runner, made if there is none.
  static StepWorkingClass& Ensure();

  void AddStepControll(std::shared_ptr<StepControllClass> chain) {
    s_stepControllClassList.push_back(std::move(chain));
  }

  static inline engine::Ref<StepWorkingClass> instance;
  /// For slow motion.
  float timeScale = 1;
  /// False holds every chain where it is.
  bool canWork = true;

 protected:
  void OnCreate() override;
  void OnFixedStep() override;
  void OnDestroy() override { s_stepControllClassList.clear(); }

 private:
  std::vector<std::shared_ptr<StepControllClass>> s_stepControllClassList;
  RealStepClock clock;
};

}  // namespace Ludra::WorkControl
