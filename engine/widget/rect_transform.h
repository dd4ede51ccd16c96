#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"

namespace engine {

class Data;
struct ReadContext;

/// A rectangle as content writes it after `rect:`; see content/README.md.
struct AuthoredRect {
  void ReadFrom(const Data& data, const ReadContext& context);

  Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, at, size;
};

/// Gives an object a rectangle that hangs on anchors in its parent's. Anchors and pivot are fractions from the lower
/// left corner, and the pivot is the object's origin. Setting the object's position moves the anchored position too.
class RectTransform : public Component {
 public:
  /// The object's own, added with the size and place that the object has when there is none yet.
  static RectTransform& Of(SceneObject& object);
  /// In the object's own space. An object without a rectangle is as large as its parent.
  static Rect AreaOf(const SceneObject& object);

  /// The pivot's distance from the anchors. Clips write it as `at`.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 value);

  /// In the object's own space.
  Rect Area() const { return area; }
  Vec2 Size() const { return area.Size(); }
  float Width() const { return area.width; }
  float Height() const { return area.height; }
  void SetSize(Vec2 value);
  void SetWidth(float value) { SetSize({value, Height()}); }
  void SetHeight(float value) { SetSize({Width(), value}); }
  /// How much larger it is than the space between its anchors: its size, when they coincide. Clips write it as `size`.
  Vec2 ExtraSize() const { return size; }
  void SetExtraSize(Vec2 value);

  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  Vec2 Pivot() const { return pivot; }
  /// These keep the anchored position and the extra size.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 value);

  /// From the lower left anchor to the lower left corner, and from the upper right anchor to the upper right corner.
  Vec2 OffsetMin() const { return AnchoredPosition() - size * pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + size; }
  void SetOffsets(Vec2 min, Vec2 max);
  void SetOffsetMin(Vec2 value) { SetOffsets(value, OffsetMax()); }
  void SetOffsetMax(Vec2 value) { SetOffsets(OffsetMin(), value); }
  /// Covers the parent exactly.
  void FillParent();

  /// Lower left, upper left, upper right, lower right.
  std::array<Vec3, 4> WorldCorners() const;
  /// Changes whenever it is placed, as every change to it is, so that others can tell when what they worked out from
  /// it is stale.
  uint32_t PlaceVersion() const { return placeVersion; }

  void OnFieldsChanged() override;

 protected:
  void OnBound() override;
  void OnParentChanged() override;

 private:
  ENGINE_COMPONENT(RectTransform, authored, anchorMin, anchorMax, pivot, at, size, placedAt);

  static void PlaceChildren(const SceneObject& object);

  Rect ParentArea() const;
  Vec2 AnchorPoint(const Rect& parentArea) const;
  /// Takes over what content wrote, and any move that was made through the object's position.
  void CatchUp();
  void Place();

  std::optional<AuthoredRect> authored;
  Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, at, size{100};
  /// The local position that `at` last stood for, and that `at`.
  Vec2 placedAt, placedFor;
  int placedUnder = 0;
  Rect area{-50, -50, 100, 100};
  uint32_t placeVersion = 0;
};

/// A component that works on its object's rectangle.
class Widget : public Component {
 public:
  RectTransform& Transform() const { return RectTransform::Of(Object()); }
  Rect Area() const;

 private:
  /// Its object's own rectangle, or null: touches and drawing ask for the area all the time.
  mutable StructureCache<const RectTransform*> ownRect;
};

/// A place within a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// As fractions from the lower left corner.
Vec2 FractionsOf(Alignment alignment);

}  // namespace engine
