#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/scene/component.h"

namespace engine {

class Camera;
class Canvas;
class ScrollView;

/// What the objects at and above a widget do to it. It holds only during a walk.
struct WidgetState {
  /// Whether the object lies so far outside the mask that nothing of it can show.
  bool MasksOut(const SceneObject& object) const;

  const Camera* camera = nullptr;
  const ScrollView* scrollView = nullptr;
  float alpha = 1;
  bool grey = false;
  bool touchable = true;
  bool inHandler = false;
  /// In screen pixels.
  std::optional<Rect> mask;
  /// How held controls shrink it, in world space.
  std::optional<Mat4> press;
  /// Those of the visited object's own components, in their order: see `WidgetRolesOf`.
  std::span<const unsigned> roles;
};

/// What a component is to walks and hit tests, as bits. Each class is looked into once.
enum WidgetRole : unsigned {
  kGroupAlphaRole = 1,
  kControlRole = 2,
  kScrollViewRole = 4,
  kRectMaskRole = 8,
  /// Hears presses, clicks, drags or hovers.
  kHandlerRole = 16,
  kGraphicRole = 32,
  kCanvasRole = 64,
};
unsigned WidgetRolesOf(const Component& component);

/// Returns whether to go on to the object's children.
using WidgetVisitor = std::function<bool(SceneObject&, const WidgetState&)>;

/// Visits the active objects that a canvas draws, from back to front.
void WalkWidgets(const Canvas& canvas, const WidgetVisitor& visit);

/// The box on the screen around a widget's rectangle. Without a camera, world units are pixels.
Rect ScreenAreaThrough(const Camera* camera, const SceneObject& widget);

/// Has no size where they do not meet.
Rect Overlap(const Rect& a, const Rect& b);

}  // namespace engine
