#pragma once

#include <vector>

#include "engine/widget/rect_transform.h"

namespace engine {

/// Lays out the groups and fitted sizes at and beneath the object now, as happens anyway before each frame is drawn.
void LayOutNow(SceneObject& root);

/// The same for all that are running.
void LayOutAll();

/// A widget that takes part in laying out.
class LayoutWidget : public Widget {
 public:
  /// Sets its own size. Called on children before their parents.
  virtual void Fit() {}
  /// Places its children. Called on parents before their children.
  virtual void Arrange() {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// Places the active children that have a rectangle, in sibling order.
class LayoutGroup : public LayoutWidget {
 public:
  /// The size that just holds the children and the padding.
  Vec2 PreferredSize() const;

  /// Left, bottom, right, top.
  Vec4 padding;
  Alignment align = Alignment::Center;
  bool reverse = false;

 protected:
  virtual Vec2 ItemsSize(const std::vector<RectTransform*>& items) const = 0;
  std::vector<RectTransform*> Items() const;
  Rect InnerArea() const;
  /// Puts an item's lower left corner at a point of this object's space.
  void Put(RectTransform& item, Vec2 corner, Vec2 size) const;

 private:
  ENGINE_COMPONENT(LayoutGroup, padding, align, reverse);
};

/// What rows and columns share.
class LineLayout : public LayoutGroup {
 public:
  void Arrange() override;

  float spacing = 0;
  /// Shares the spare length out among the children.
  bool spread = false;
  /// Makes the children as thick as the line.
  bool stretch = false;

 protected:
  /// 0 for x, 1 for y.
  virtual int Axis() const = 0;
  Vec2 ItemsSize(const std::vector<RectTransform*>& items) const override;

 private:
  ENGINE_COMPONENT(LineLayout, spacing, spread, stretch);
};

/// From left to right.
class RowLayout : public LineLayout {
 private:
  ENGINE_COMPONENT(RowLayout);

  int Axis() const override { return 0; }
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
 private:
  ENGINE_COMPONENT(ColumnLayout);

  int Axis() const override { return 1; }
};

/// Equal cells, row by row from the upper left.
class GridLayout : public LayoutGroup {
 public:
  void Arrange() override;

  Vec2 cellSize{100};
  Vec2 spacing;
  /// With neither set, there are as many columns as fit.
  int columns = 0, rows = 0;

 private:
  ENGINE_COMPONENT(GridLayout, cellSize, spacing, columns, rows);

  int ColumnsFor(int count) const;
  Vec2 ItemsSize(const std::vector<RectTransform*>& items) const override;
};

/// Sizes its rectangle to the layout group, text or image on its object.
class SizeToContent : public LayoutWidget {
 public:
  void Fit() override;

  bool width = false, height = false;
  /// Added to the content's size.
  Vec2 extra;

 private:
  ENGINE_COMPONENT(SizeToContent, width, height, extra);
};

/// While enabled, keeps its object out of its parent's layout.
class IgnoreLayout : public Component {
 private:
  ENGINE_COMPONENT(IgnoreLayout);
};

}  // namespace engine
