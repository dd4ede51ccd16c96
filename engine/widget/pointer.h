#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// What a finger is doing to a widget. Positions are screen pixels.
struct PointerEvent {
  int finger = 0;
  Vec2 position;
  /// Since the last frame.
  Vec2 delta;
  Vec2 pressPosition;
  /// The topmost widget under the finger now, and the one that was there when it went down.
  Ref<SceneObject> over, pressed;
  bool dragging = false;
};

// A component hears of touches by deriving publicly from these. An event goes to the nearest object, at or above the
// touched widget, that has a running handler for it, and there to every such handler.

class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) {}
  /// Wherever the finger is by then; also when another object, such as a scroll view, takes the touch as a drag.
  virtual void OnPointerUp(const PointerEvent& event) {}
};

class ClickHandler {
 public:
  virtual ~ClickHandler() = default;
  /// The finger went down and came up on this object.
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Unlike the others, told on every ancestor of the widget. A finger that lifts leaves.
class HoverHandler {
 public:
  virtual ~HoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& event) {}
  virtual void OnPointerExit(const PointerEvent& event) {}
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& event) {}
  virtual void OnDrag(const PointerEvent& event) {}
  virtual void OnEndDrag(const PointerEvent& event) {}
};

class WheelHandler {
 public:
  virtual ~WheelHandler() = default;
  /// Positive away from the player.
  virtual void OnWheel(float notches) = 0;
};

/// Asks what a touch would meet.
class Pointer {
 public:
  /// The topmost widget that stops touches at a screen point, or empty.
  static Ref<SceneObject> WidgetAt(Vec2 screenPoint);
  /// All of them, topmost first.
  static std::vector<Ref<SceneObject>> WidgetsAt(Vec2 screenPoint);
  /// Whether that finger is on a widget, or was as it lifted in this frame. Finger 0 is also the hovering mouse.
  static bool IsOverWidget(int finger = 0);
  /// The object that last took a press or a click, or empty.
  static Ref<SceneObject> LastPressed();
  /// A screen point at which a touch reaches the object or a descendant; nothing when it is hidden or covered.
  static std::optional<Vec2> ReachablePoint(const SceneObject& widget);

  /// While off, widgets get no events.
  static void SetEnabled(bool enabled);
  static bool IsEnabled();
};

}  // namespace engine
