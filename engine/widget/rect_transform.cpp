/*
 * Keeps a rectangle in step with its parent's and with its object's position. What content wrote
 * waits in `authored` until CatchUp moves it into the fields, along with any move made through the
 * object's position. Place then works out position and area from the parent's area, and goes down
 * to the children when the area has changed. The setters run CatchUp, change a field and run
 * Place, in that order, since Place overwrites the object's position and would lose a move not yet
 * taken in.
 */
#include "engine/widget/rect_transform.h"

#include "engine/scene/registration.h"

namespace engine {
namespace {

const ComponentShorthand kShorthand("rect", "RectTransform", "authored");

constexpr float kDefaultSize = 100;
/// What stands in for the parent of a widget that has none, such as a template's root.
const Vec2 kDesignSize{640, 1136};

struct NamedAnchor {
  std::string_view name;
  Vec4 corners;
};

const NamedAnchor kAnchors[] = {
    {"center", {0.5f, 0.5f, 0.5f, 0.5f}},
    {"centre", {0.5f, 0.5f, 0.5f, 0.5f}},
    {"top", {0.5f, 1, 0.5f, 1}},
    {"bottom", {0.5f, 0, 0.5f, 0}},
    {"left", {0, 0.5f, 0, 0.5f}},
    {"right", {1, 0.5f, 1, 0.5f}},
    {"top_left", {0, 1, 0, 1}},
    {"top_right", {1, 1, 1, 1}},
    {"bottom_left", {0, 0, 0, 0}},
    {"bottom_right", {1, 0, 1, 0}},
    {"fill", {0, 0, 1, 1}},
    {"fill_x", {0, 0.5f, 1, 0.5f}},
    {"fill_y", {0.5f, 0, 0.5f, 1}},
    {"fill_top", {0, 1, 1, 1}},
    {"fill_bottom", {0, 0, 1, 0}},
    {"fill_left", {0, 0, 0, 1}},
    {"fill_right", {1, 0, 1, 1}},
};

/// Four numbers from one, two or four.
Vec4 ReadSides(const Data& data) {
  // A pair stands for both corners, so 0.2 and 0.7 become 0.2, 0.7, 0.2, 0.7: a single point as an
  // anchor, and equal margins on opposite sides.
  if (data.IsList() && data.Items().size() == 2) return {Read<Vec2>(data), Read<Vec2>(data)};
  return Read<Vec4>(data);
}

bool IsName(const Data& data) { return data.IsScalar() && !data.IsNumber(); }

Vec4 ReadAnchor(const Data& data) {
  if (!IsName(data)) return ReadSides(data);
  for (const NamedAnchor& anchor : kAnchors) {
    if (anchor.name == data.Text()) return anchor.corners;
  }
  data.Fail("unknown anchor \"" + data.Text() + "\"");
}

Vec2 Middle(Vec4 corners) { return Vec2(corners.x + corners.z, corners.y + corners.w) * 0.5f; }

// Puts the pivot at the origin: a size of 100 by 40 with pivot (0.5, 1) gives x -50 and y -40.
Rect AroundOrigin(Vec2 size, Vec2 pivot) { return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y}; }

int ParentId(const SceneObject& object) { return object.Parent() ? object.Parent()->Id() : 0; }

}  // namespace

ENGINE_REGISTER(RectTransform);

void AuthoredRect::ReadFrom(const Data& data, const ReadContext& context) {
  const Data& anchor = data.IsMap() ? data["anchor"] : data;
  if (anchor) {
    const Vec4 corners = ReadAnchor(anchor);
    anchorMin = {corners.x, corners.y};
    anchorMax = {corners.z, corners.w};
    // Only a name brings its pivot along: `top_left` puts it at (0, 1), so the widget lies inside
    // that corner. Anchors given as numbers leave the pivot as it was.
    if (IsName(anchor)) pivot = Middle(corners);
  }
  // 100 on an axis where the anchors coincide and 0 where they differ, so `fill_x` starts at (0,
  // 100).
  size = Vec2(glm::equal(anchorMin, anchorMax)) * kDefaultSize;
  if (!data.IsMap()) return;

  data.AllowKeys({"anchor", "pivot", "at", "size", "margin"});
  if (data["pivot"]) pivot = Middle(ReadAnchor(data["pivot"]));
  ReadInto(at, data["at"]);
  ReadInto(size, data["size"]);
  const Vec4 margin = ReadSides(data["margin"]);
  const Vec2 stretches(glm::notEqual(anchorMin, anchorMax));
  const Vec2 low(margin.x, margin.y), high(margin.z, margin.w);
  // Comes after pivot, place and size, as it adjusts them. With anchors 0 to 1, pivot 0.5 and
  // margins of 10 left and 30 right, the extra width falls by 40 and `at.x` changes by 5 - 15 =
  // -10. Where the anchors coincide, the margin only shifts the widget.
  size -= (low + high) * stretches;
  at += low * (1.0f - pivot) - high * pivot;
}

RectTransform& RectTransform::Of(SceneObject& object) {
  if (RectTransform* own = object.FindComponent<RectTransform>()) {
    // What content wrote may still be waiting when somebody asks for the rectangle, so it is put
    // in force before the rectangle is handed out.
    if (own->authored) own->OnBound();
    return *own;
  }
  RectTransform& added = *object.Add<RectTransform>();
  added.anchorMin = added.size = Vec2(0);
  added.anchorMax = Vec2(1);
  // The inverse of what Place does, so that placing leaves the object where it is.
  added.at = Vec2(object.LocalPosition()) - added.AnchorPoint(added.ParentArea());
  added.Place();
  return added;
}

Rect RectTransform::AreaOf(const SceneObject& object) {
  if (const RectTransform* own = object.FindComponent<RectTransform>()) return own->area;
  return AroundOrigin(object.Parent() ? AreaOf(*object.Parent()).Size() : kDesignSize, Vec2(0.5f));
}

// Counts a move that has not been taken in yet: with `at` 10, `placedAt` 60 and the object now at
// 65, it is 15.
Vec2 RectTransform::AnchoredPosition() const { return at + (Vec2(Object().LocalPosition()) - placedAt); }

void RectTransform::SetAnchoredPosition(Vec2 value) {
  CatchUp();
  at = value;
  Place();
}

void RectTransform::SetSize(Vec2 value) {
  CatchUp();
  // With a parent 200 wide and anchors 0 to 1, a wanted width of 150 is stored as -50.
  SetExtraSize(value - ParentArea().Size() * (anchorMax - anchorMin));
}

void RectTransform::SetExtraSize(Vec2 value) {
  CatchUp();
  size = value;
  Place();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  CatchUp();
  anchorMin = min;
  anchorMax = max;
  Place();
}

void RectTransform::SetPivot(Vec2 value) {
  CatchUp();
  pivot = value;
  Place();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  CatchUp();
  size = max - min;
  at = min + size * pivot;
  Place();
}

void RectTransform::FillParent() {
  SetAnchors(Vec2(0), Vec2(1));
  SetOffsets({}, {});
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  const auto corner = [this](float x, float y) { return Object().PointToWorld({x, y, 0}); };
  const Vec2 min = area.Min(), max = area.Max();
  return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

void RectTransform::OnFieldsChanged() {
  // An `at` that differs from `placedFor` was written since the last placement, and wins over the
  // object's position instead of having a move added to it.
  if (at == placedFor) CatchUp();
  Place();
}

void RectTransform::OnBound() {
  CatchUp();
  Place();
}

void RectTransform::OnParentChanged() {
  // A new parent that left the local position alone leaves the anchored position alone too.
  const Vec2 position = Object().LocalPosition();
  if (ParentId(Object()) != placedUnder && position != placedAt && !authored) {
    at = position - AnchorPoint(ParentArea());
  } else {
    CatchUp();
  }
  Place();
}

void RectTransform::PlaceChildren(const SceneObject& object) {
  for (const auto& child : object.RawChildren()) {
    if (RectTransform* rect = child->FindComponent<RectTransform>()) {
      rect->CatchUp();
      rect->Place();
    } else {
      // An object without a rectangle takes its size from above, so the rectangles below it depend
      // on the changed area too.
      PlaceChildren(*child);
    }
  }
}

Rect RectTransform::ParentArea() const {
  const Ref<SceneObject> parent = Object().Parent();
  return parent ? AreaOf(*parent) : AroundOrigin(kDesignSize, Vec2(0.5f));
}

Vec2 RectTransform::AnchorPoint(const Rect& parentArea) const {
  return parentArea.Min() + parentArea.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::CatchUp() {
  if (authored) {
    anchorMin = authored->anchorMin;
    anchorMax = authored->anchorMax;
    pivot = authored->pivot;
    at = authored->at;
    size = authored->size;
    authored.reset();
  }
  at = AnchoredPosition();
  placedAt = Object().LocalPosition();
}

void RectTransform::Place() {
  ++placeVersion;
  const Rect parentArea = ParentArea();
  placedFor = at;
  placedAt = AnchorPoint(parentArea) + at;
  placedUnder = ParentId(Object());
  const Vec3 position = Object().LocalPosition();
  if (Vec2(position) != placedAt) Object().SetLocalPosition({placedAt, position.z});

  const Rect placed = AroundOrigin(parentArea.Size() * (anchorMax - anchorMin) + size, pivot);
  // The new area is stored before the children are placed, because they read it through
  // ParentArea. An unchanged area ends the descent, as children move along with their parent's
  // space anyway.
  if (std::exchange(area, placed) != placed) PlaceChildren(Object());
}

Rect Widget::Area() const {
  const RectTransform* own =
      ownRect.Get([&]() -> const RectTransform* { return Object().FindComponent<RectTransform>(); });
  return own ? own->Area() : RectTransform::AreaOf(Object());
}

Vec2 FractionsOf(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  // Relies on the enum's order, row by row from the top: TopRight is 2 and gives (1, 1), Left is 3
  // and gives (0, 0.5).
  return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

}  // namespace engine
