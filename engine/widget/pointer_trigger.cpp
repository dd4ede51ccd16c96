/*
 * Passes each pointer event on twice: first to the authored calls, which get no arguments, and
 * then to the matching signal, whose listeners get the event itself.
 */
#include "engine/widget/pointer_trigger.h"

#include "engine/scene/registration.h"

namespace engine {

ENGINE_REGISTER(PointerTrigger);

void PointerTrigger::RemoveAllListeners() {
  // The empty value runs through the whole chain, so all five sets of calls end up empty.
  onDown = onUp = onClick = onEnter = onExit = {};
  for (auto* signal : {&pressed, &released, &clicked, &entered, &exited}) signal->Clear();
}

void PointerTrigger::OnPointerDown(const PointerEvent& event) {
  onDown();
  pressed(event);
}

void PointerTrigger::OnPointerUp(const PointerEvent& event) {
  onUp();
  released(event);
}

void PointerTrigger::OnPointerClick(const PointerEvent& event) {
  onClick();
  clicked(event);
}

void PointerTrigger::OnPointerEnter(const PointerEvent& event) {
  onEnter();
  entered(event);
}

void PointerTrigger::OnPointerExit(const PointerEvent& event) {
  onExit();
  exited(event);
}

}  // namespace engine
