#include "game/ui/steps/step_working_class.h"

#include <algorithm>

namespace Ludra::WorkControl {

StepWorkingClass& StepWorkingClass::Ensure() {
  return instance ? *instance : *engine::SceneObject::Create(" StepWorkingClass")->Add<StepWorkingClass>();
}

void StepWorkingClass::OnCreate() {
  if (instance) return DestroyNow();
  instance = this;
}

void StepWorkingClass::OnFixedStep() {
  // No step runs while the game is frozen or minimised, and the first one after must not make up for all that time.
  const float seconds = std::min(clock.Lap(), engine::Time::kLongestFrame) * timeScale;
  if (!canWork) return;
  for (size_t i = 0; i < s_stepControllClassList.size();) {
    const std::shared_ptr chain = s_stepControllClassList[i];
    if (chain->workCondition && chain->workCondition() && !chain->Over()) {
      if (!engine::Guarded(this, [&] { chain->Work(seconds); })) chain->needStop = true;
      ++i;
    } else {
      s_stepControllClassList.erase(s_stepControllClassList.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

}  // namespace Ludra::WorkControl
