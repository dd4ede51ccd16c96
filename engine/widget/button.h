#pragma once

#include "engine/base/signal.h"
#include "engine/scene/method_call.h"
#include "engine/widget/control.h"

namespace engine {

class Button : public Control, public ClickHandler {
 public:
  /// Makes the authored `onClick` calls and raises `clicked`, whether or not the button is usable.
  void Click();

  void OnPointerClick(const PointerEvent& event) override;

  Signal<> clicked;

 private:
  ENGINE_COMPONENT(Button, onClick);

  MethodCalls onClick;
};

}  // namespace engine
