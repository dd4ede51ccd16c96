#pragma once

#include "engine/base/signal.h"
#include "engine/scene/method_call.h"
#include "engine/widget/pointer.h"

namespace engine {

/// Turns the presses, clicks and passing fingers on its object into calls and signals.
class PointerTrigger : public Component, public PressHandler, public ClickHandler, public HoverHandler {
 public:
  /// Drops the authored calls as well.
  void RemoveAllListeners();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

  Signal<const PointerEvent&> pressed, released, clicked, entered, exited;

 private:
  ENGINE_COMPONENT(PointerTrigger, onDown, onUp, onClick, onEnter, onExit);

  MethodCalls onDown, onUp, onClick, onEnter, onExit;
};

}  // namespace engine
