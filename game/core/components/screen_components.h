#pragma once

#include "engine/widget/canvas.h"
#include "engine/widget/image.h"

/// Moves a rectangle's upper and lower edges clear of a notch, on a screen that has one.
class FullScreenAdapter : public engine::Component {
 protected:
  void OnFirstFrame() override;

 private:
  ENGINE_COMPONENT(FullScreenAdapter, topOffset, bottomOffset);

  float topOffset = -44;
  float bottomOffset = 0;
};

/// Goes beside a canvas, and keeps its object active just while it has children.
class AutoActiveCanvasScaler : public engine::Component {
 protected:
  void OnBound() override { knownChildren = Object().ChildCount(); }
  void OnChildrenChanged() override;

 private:
  ENGINE_COMPONENT(AutoActiveCanvasScaler);

  int knownChildren = 0;
};

/// An image that takes touches only within the polygon of its `hitArea`.
class CustomerImage : public engine::Image {
 public:
  bool Covers(engine::Vec2 point) const override { return !hitArea.empty() && Image::Covers(point); }

 private:
  ENGINE_COMPONENT(CustomerImage);
};
