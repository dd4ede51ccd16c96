/*
 * Advances a chain by at most one step per call, so the next step starts on the following call.
 */
#include "game/ui/steps/step.h"

namespace Ludra::WorkControl {

void Step::Work(float deltaTime) {
  if (!s_isWorked) {
    OnStart();
    s_isWorked = true;
  }
  OnUpdate(deltaTime);
}

void StepControllClass::Work(float deltaTime) {
  if (Over()) return;
  Step& step = *s_stepArray[s_index];
  step.Work(deltaTime);
  if (!step.CanEnd()) return;
  step.End();
  ++s_index;
}

}  // namespace Ludra::WorkControl
