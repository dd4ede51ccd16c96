/*
 * Answers a pointer click on a usable button with its sound, then its calls.
 */
#include "engine/widget/button.h"

#include "engine/scene/registration.h"

namespace engine {

ENGINE_REGISTER(Button);

void Button::Click() {
  onClick();
  clicked();
}

void Button::OnPointerClick(const PointerEvent& event) {
  if (!IsUsable()) return;
  PlaySound();
  Click();
}

}  // namespace engine
