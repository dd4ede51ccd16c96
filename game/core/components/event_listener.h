#pragma once

#include "engine/scene/component.h"
#include "engine/widget/pointer.h"

/// Hands the touches on its object to whichever handlers are set.
class EventListener : public engine::Component,
                      public engine::PressHandler,
                      public engine::ClickHandler,
                      public engine::HoverHandler,
                      public engine::DragHandler {
 public:
  using ClickDelegate = std::function<void(engine::SceneObject&, const engine::PointerEvent&)>;

  /// The object's listener, which is added if it has none.
  static engine::Ref<EventListener> Get(engine::SceneObject& object) { return object.GetOrAdd<EventListener>(); }

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override { Call(onUp, event); }
  void OnPointerClick(const engine::PointerEvent& event) override { Call(onClick, event); }
  void OnPointerEnter(const engine::PointerEvent& event) override { Call(onEnter, event); }
  void OnPointerExit(const engine::PointerEvent& event) override { Call(onExit, event); }
  void OnBeginDrag(const engine::PointerEvent& event) override { Call(onDragBegin, event); }
  void OnDrag(const engine::PointerEvent& event) override { Call(onDrag, event); }
  void OnEndDrag(const engine::PointerEvent& event) override { Call(onDragEnd, event); }

  ClickDelegate onClick, onUp, onDown, onEnter, onExit, onDrag, onDragBegin, onDragEnd;
  /// A press selects the object, and it is updated in every frame until another is pressed.
  ClickDelegate onSelect, onUpdateSelect;

 protected:
  void OnFrame() override;

 private:
  ENGINE_COMPONENT(EventListener);

  void Call(ClickDelegate handler, const engine::PointerEvent& event);

  bool selected = false;
};
