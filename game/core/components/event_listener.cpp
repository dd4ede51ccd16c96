/*
 * Passes pointer events on to the handlers that are set, and keeps the flag that turns a press
 * into one select call and then an update call per frame.
 */
#include "game/core/components/event_listener.h"

#include "engine/scene/registration.h"

ENGINE_REGISTER(EventListener);

void EventListener::OnPointerDown(const engine::PointerEvent& event) {
  if (!std::exchange(selected, true)) Call(onSelect, event);
  Call(onDown, event);
}

void EventListener::OnFrame() {
  // Selection ends here, in the first frame after a press elsewhere, and no handler is told.
  selected = selected && engine::Pointer::LastPressed() == &Object();
  if (selected) Call(onUpdateSelect, {});
}

void EventListener::Call(ClickDelegate handler, const engine::PointerEvent& event) {
  if (handler) handler(Object(), event);
}
