#pragma once

#include "engine/base/signal.h"
#include "engine/widget/graphic.h"
#include "engine/widget/pointer.h"

namespace engine {

/// Lets `content` be dragged, flung and wheeled behind the viewport. It takes touches over its whole rectangle and
/// masks the content to the viewport, unless `masked` is false.
class ScrollView : public Widget, public DragHandler, public PressHandler, public WheelHandler {
 public:
  /// `viewport`, or the view's own object.
  SceneObject& Viewport() const { return viewport ? *viewport : Object(); }
  /// How far it is scrolled: 0 shows the content's left or bottom end, and 1 its right or top end.
  Vec2 NormalizedPosition() const;
  void SetHorizontalPosition(float fraction) { SetPositionOn(0, fraction); }
  void SetVerticalPosition(float fraction) { SetPositionOn(1, fraction); }
  /// Brings a descendant of the content as near to the middle as the ends allow.
  void CenterOn(const SceneObject& item);
  void StopMovement() { velocity = {}; }
  bool IsDragging() const { return dragFinger.has_value(); }

  void OnPointerDown(const PointerEvent& event) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

  Ref<RectTransform> content;
  Ref<SceneObject> viewport;
  bool horizontal = false;
  bool vertical = true;
  /// Whether the content can be pulled past its ends, and springs back.
  bool elastic = true;
  bool inertia = true;
  /// The share of its speed that a fling still has after a second.
  float glide = 0.135f;
  bool masked = true;
  /// In the content's anchored units a second.
  Vec2 velocity;
  /// With the normalised position, in each frame in which the content has moved.
  Signal<Vec2> scrolled;

 protected:
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  ENGINE_COMPONENT(ScrollView, content, viewport, horizontal, vertical, elastic, inertia, glide, masked);

  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  Vec2 Axes() const { return {horizontal, vertical}; }
  /// The anchored positions between which the content covers the viewport.
  Rect Travel() const;
  Vec2 Clamped(Vec2 position) const;
  void SetPositionOn(int axis, float fraction);
  void Coast(float seconds);

  std::optional<int> dragFinger;
  Vec2 dragStartPoint, dragStartPosition, lastPosition;
};

}  // namespace engine
