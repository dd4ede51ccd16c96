#pragma once

#include <optional>

#include "engine/widget/rect_transform.h"

namespace engine {

class Brush;
class Material;

/// A widget that is drawn and can be touched. This class itself draws nothing.
class Graphic : public Widget {
 public:
  void SetAlpha(float alpha) { colour.a = alpha; }

  /// Adds the widget's shapes, in its own space.
  virtual void Paint(Brush& brush) {}
  /// Whether a point of the widget's own space is on it.
  virtual bool Covers(Vec2 point) const { return Area().Contains(point); }
  /// Whether it stops touches although it is in no control and `blocksTouches` is not set.
  virtual bool IsBackdrop() const { return false; }
  /// The size at which its contents show as they are.
  virtual Vec2 PreferredSize() { return Area().Size(); }

  Color colour;
  /// Drawn without its hues, as for something locked.
  bool grey = false;
  /// Unless set, it stops touches when it is a backdrop or lies in something that handles them, such as a button.
  std::optional<bool> blocksTouches;
  /// Draws its pictures, with a shader that extends "Sprite". Its main texture stands in for a missing picture.
  Asset<Material> material;

 private:
  ENGINE_COMPONENT(Graphic, colour, grey, blocksTouches);
};

/// An invisible rectangle that takes touches.
class TouchArea : public Graphic {
 public:
  bool IsBackdrop() const override { return true; }

 private:
  ENGINE_COMPONENT(TouchArea);
};

/// Fades, greys or switches off the touches of everything at and beneath its object.
class GroupAlpha : public Component {
 public:
  float alpha = 1;
  /// When false, touches pass through the group.
  bool blocksTouches = true;
  /// When false, the controls in the group stop touches but do not answer them.
  bool interactable = true;
  bool grey = false;

 private:
  ENGINE_COMPONENT(GroupAlpha, alpha, blocksTouches, interactable, grey);
};

/// Hides whatever of its descendants lies outside its rectangle, from sight and from touches.
class RectMask : public Widget {
 private:
  ENGINE_COMPONENT(RectMask);
};

}  // namespace engine
