/*
 * Each fixed step turns the first finger's movement into a spin speed and rotates the object by
 * it; Push gains speed by 10, while Coast and SlowTowards change it by 1.
 */
#include "game/ui/widgets/touch_help.h"

#include "engine/input/input.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"

ENGINE_REGISTER(TouchHelp);

using engine::Input;

void TouchHelp::OnFixedStep() {
  if (canRotate) OnDrag();
}

void TouchHelp::OnDrag() {
  const auto touches = Input::Touches();
  if (touches.empty()) {
    Coast();
  } else if (touches.front().phase == engine::TouchPhase::Moved) {
    Push(touches.front().delta.x);
  } else if (touches.front().phase == engine::TouchPhase::Stationary) {
    SlowTowards(0);
  } else {
    // A touch in any other phase leaves the model still for this step.
    return;
  }
  Turn();
}

void TouchHelp::Rigid() {
  const float travel = Input::PointerPosition().x - std::exchange(lastPosition, Input::PointerPosition()).x;
  if (!Input::PointerHeld()) {
    Coast();
  } else {
    travel != 0 ? Push(travel) : SlowTowards(0);
  }
  Turn();
}

void TouchHelp::Push(float travel) {
  constexpr float kGain = 10;
  if (travel == 0) return;
  // Only the sign of the travel counts: from 8, a step to the right gives 18 and one to the left
  // -2.
  const float way = travel > 0 ? 1 : -1;
  touchDiversion = -way;
  tempSpeed = tempSpeed * way < maxSpeed ? tempSpeed + kGain * way : maxSpeed * way;
}

void TouchHelp::Coast() {
  // Until the first drag touchDiversion is 0, and the speed stays as it is.
  if (touchDiversion != 0) SlowTowards(-touchDiversion * autoroatationSpeed);
}

void TouchHelp::Turn() { Object().Rotate({0, -tempSpeed * engine::Time::kFixedStep, 0}, engine::Space::World); }
