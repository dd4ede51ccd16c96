/*
 * Sizes and places widgets in two opposite passes over a list that holds parents before children:
 * backwards to fit widgets to their content, then forwards to arrange children inside their
 * groups. LayOutAll works on a shared list of enabled widgets and sorts it by depth only when
 * needed, while LayOutNow collects those at one root. Groups measure their items with ItemsSize,
 * which serves both the preferred size and the alignment, and place them through Put.
 */
#include "engine/widget/layout.h"

#include "engine/scene/registration.h"
#include "engine/widget/graphic.h"

namespace engine {
namespace {

struct Running {
  std::vector<Ref<LayoutWidget>> widgets;
  /// The hierarchy's version when they were last sorted, unless one has come or gone since.
  std::optional<uint64_t> sortedAt;
};

Running& RunningWidgets() {
  static Running running;
  return running;
}

int DepthOf(const SceneObject& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

/// Parents must come before their children.
void LayOut(const std::vector<Ref<LayoutWidget>>& widgets) {
  // A text's height follows from the width that the first round gives it.
  constexpr int kRounds = 2;
  for (int round = 0; round < kRounds; ++round) {
    for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget) (*widget)->Fit();
    for (const auto& widget : widgets) widget->Arrange();
  }
}

// Rounds up: 7 items by 3 give (7 + 2) / 3 = 3. The divisor must be above zero.
int DividedUp(int count, int by) { return (count + by - 1) / by; }

}  // namespace

ENGINE_REGISTER(LayoutGroup);
ENGINE_REGISTER(LineLayout);
ENGINE_REGISTER(RowLayout);
ENGINE_REGISTER(ColumnLayout);
ENGINE_REGISTER(GridLayout);
ENGINE_REGISTER(SizeToContent);
ENGINE_REGISTER(IgnoreLayout);

void LayOutNow(SceneObject& root) {
  std::vector<Ref<LayoutWidget>> widgets = root.GetAllInChildren<LayoutWidget>();
  std::erase_if(widgets, [](const Ref<LayoutWidget>& widget) { return !widget->IsEnabled(); });
  LayOut(widgets);
}

void LayOutAll() {
  // Only a new parent can change a depth, so sorting them again would leave them as they are.
  Running& running = RunningWidgets();
  // An empty sortedAt equals no version, so a newly enabled widget forces a sort. The stable sort
  // keeps widgets of equal depth in the order in which they were enabled.
  if (running.sortedAt != SceneObject::StructureVersion()) {
    std::ranges::stable_sort(running.widgets, {}, [](const auto& widget) { return DepthOf(widget->Object()); });
    running.sortedAt = SceneObject::StructureVersion();
  }
  LayOut(running.widgets);
}

void LayoutWidget::OnEnable() {
  RunningWidgets().widgets.emplace_back(this);
  RunningWidgets().sortedAt.reset();
}

void LayoutWidget::OnDisable() {
  // Taking one out leaves the others in order, so no new sort is needed. Empty references go too,
  // because LayOut dereferences each entry.
  std::erase_if(RunningWidgets().widgets,
                [this](const Ref<LayoutWidget>& widget) { return !widget || widget == this; });
}

Vec2 LayoutGroup::PreferredSize() const {
  return ItemsSize(Items()) + Vec2(padding.x + padding.z, padding.y + padding.w);
}

std::vector<RectTransform*> LayoutGroup::Items() const {
  std::vector<RectTransform*> items;
  items.reserve(Object().RawChildren().size());
  for (const auto& child : Object().RawChildren()) {
    if (!child->IsActive()) continue;
    const IgnoreLayout* ignore = child->FindComponent<IgnoreLayout>();
    RectTransform* rect = child->FindComponent<RectTransform>();
    if (rect && !(ignore && ignore->IsEnabled())) items.push_back(rect);
  }
  if (reverse) std::ranges::reverse(items);
  return items;
}

Rect LayoutGroup::InnerArea() const {
  const Rect area = Area();
  return {area.x + padding.x, area.y + padding.y, area.width - padding.x - padding.z,
          area.height - padding.y - padding.w};
}

void LayoutGroup::Put(RectTransform& item, Vec2 corner, Vec2 size) const {
  // An item that stretched with the group would grow whenever the group is sized to hold it.
  if (item.AnchorMin() != item.AnchorMax()) item.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  if (item.Size() != size) item.SetSize(size);
  SceneObject& object = item.Object();
  // The corner becomes the pivot's position: corner (10, 20), size (100, 40) and a centred pivot
  // give (60, 40). Depth is kept.
  const Vec3 position(corner + size * item.Pivot(), object.LocalPosition().z);
  if (object.LocalPosition() != position) object.SetLocalPosition(position);
}

void LineLayout::Arrange() {
  const std::vector<RectTransform*> items = Items();
  if (items.empty()) return;
  const int along = Axis(), across = 1 - along;
  const Rect area = InnerArea();
  const Vec2 fractions = FractionsOf(align);
  const float length = ItemsSize(items)[along];
  const float spare = area.Size()[along] - length;
  // With 150 to spare, three items 50 wide and no spacing get a share of 50 each. Centred, they
  // start at 25, 125 and 225, so each end has half a gap. Items that overflow get no share, and
  // the negative spare shifts them by the alignment.
  const float share = spread ? std::max(spare, 0.0f) / static_cast<float>(items.size()) : 0;
  float position = area.Min()[along] + (share > 0 ? share : spare) * fractions[along];
  for (size_t i = 0; i < items.size(); ++i) {
    // Y grows upwards, so a column is filled from its last item at the bottom to its first at the
    // top.
    RectTransform& item = *items[along == 0 ? i : items.size() - 1 - i];
    Vec2 size = item.Size(), corner;
    if (stretch) size[across] = area.Size()[across];
    corner[along] = position;
    corner[across] = area.Min()[across] + (area.Size()[across] - size[across]) * fractions[across];
    Put(item, corner, size);
    position += size[along] + spacing + share;
  }
}

Vec2 LineLayout::ItemsSize(const std::vector<RectTransform*>& items) const {
  const int along = Axis(), across = 1 - along;
  Vec2 size;
  for (const RectTransform* item : items) {
    size[along] += item->Size()[along] + (item == items.front() ? 0 : spacing);
    size[across] = std::max(size[across], item->Size()[across]);
  }
  return size;
}

void GridLayout::Arrange() {
  const std::vector<RectTransform*> items = Items();
  const int count = static_cast<int>(items.size());
  const int perRow = ColumnsFor(count);
  const Rect area = InnerArea();
  const Vec2 size = ItemsSize(items);
  // The lower left corner of the upper left cell. With three to a row, item 4 lies one step right
  // of it and one down.
  const Vec2 first = area.Min() + (area.Size() - size) * FractionsOf(align) + Vec2(0, size.y - cellSize.y);
  for (int i = 0; i < count; ++i)
    Put(*items[i], first + Vec2(i % perRow, -(i / perRow)) * (cellSize + spacing), cellSize);
}

int GridLayout::ColumnsFor(int count) const {
  constexpr float kSlack = 0.01f;
  if (columns > 0) return columns;
  if (rows > 0) return std::max(DividedUp(count, rows), 1);
  // A row of n cells has n - 1 gaps, so one gap is added before dividing: 320 wide with cells of
  // 100 and gaps of 10 gives 330 / 110 = 3. The slack keeps a rounding error from losing a column
  // of an exact fit. Callers divide by the result, so it is at least 1.
  return std::max(FloorToInt((InnerArea().width + spacing.x + kSlack) / std::max(cellSize.x + spacing.x, 1.0f)), 1);
}

Vec2 GridLayout::ItemsSize(const std::vector<RectTransform*>& items) const {
  const int count = static_cast<int>(items.size());
  // Without this, the formula below would give minus one spacing.
  if (count == 0) return {};
  const int perRow = ColumnsFor(count);
  return Vec2(std::min(perRow, count), DividedUp(count, perRow)) * (cellSize + spacing) - spacing;
}

void SizeToContent::Fit() {
  const Ref<LayoutGroup> group = Get<LayoutGroup>();
  const Ref<Graphic> graphic = Get<Graphic>();
  if (!group && !graphic) return;
  // Measured anew for each axis, so that the height is asked for after the new width is set. A
  // group takes precedence over a graphic.
  const auto preferred = [&] { return (group ? group->PreferredSize() : graphic->PreferredSize()) + extra; };
  if (width) Transform().SetWidth(preferred().x);
  if (height) Transform().SetHeight(preferred().y);
}

}  // namespace engine
