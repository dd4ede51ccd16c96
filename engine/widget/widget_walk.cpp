/*
 * Works out what the objects at and above a widget do to it: fading, greying, blocking touches,
 * masking and the shrinking of held controls. `WalkWidgets` gathers this from the root down to the
 * canvas, then goes depth first through the children and hands each object to the visitor with its
 * state. The state is copied for each child, so what one branch adds never reaches its siblings.
 * Which components matter is read from role bits, found once for each class and thread, so a visit
 * does little casting.
 */
#include "engine/widget/widget_walk.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/widget/canvas.h"
#include "engine/widget/control.h"
#include "engine/widget/scroll_view.h"

namespace engine {
namespace {

// Walks run on every touch and every drawn frame, so the casts are the quick ones that remember each class.
template <class T>
const T* As(const Component& component) {
  return SceneObject::Cast<T>(const_cast<Component*>(&component));
}

template <class T>
bool Is(const Component& component) {
  return dynamic_cast<const T*>(&component) != nullptr;
}

/// Looked into once for each class, so a plain cast does, which also answers for a destroyed component.
unsigned FindRoles(const Component& component) {
  unsigned roles = 0;
  if (Is<GroupAlpha>(component)) roles |= kGroupAlphaRole;
  if (Is<Control>(component)) roles |= kControlRole;
  if (Is<ScrollView>(component)) roles |= kScrollViewRole;
  if (Is<RectMask>(component)) roles |= kRectMaskRole;
  if (Is<PressHandler>(component) || Is<ClickHandler>(component) || Is<DragHandler>(component) ||
      Is<HoverHandler>(component)) {
    roles |= kHandlerRole;
  }
  if (Is<Graphic>(component)) roles |= kGraphicRole;
  if (Is<Canvas>(component)) roles |= kCanvasRole;
  return roles;
}

void MaskTo(const SceneObject& object, WidgetState& state) {
  const Rect area = ScreenAreaThrough(state.camera, object);
  // Nested masks can only narrow: a new one is cut down to what those above it left.
  state.mask = state.mask ? Overlap(*state.mask, area) : area;
}

void ApplyControl(const Control& control, WidgetState& state) {
  state.grey |= control.IsDrawnGrey();
  const float scale = control.DrawnScale();
  if (scale == 1) return;
  // The scaling keeps the control's centre in place: with the centre at x = 100 and a scale of
  // 0.9, a point at 110 moves to 109. glm multiplies on the right, so this control's shrinking
  // acts on a point first, and that of the controls above it afterwards.
  const Vec3 center = control.Object().PointToWorld({control.Area().Center(), 0});
  const Mat4 moved = glm::translate(state.press.value_or(Mat4(1)), center);
  state.press = glm::translate(glm::scale(moved, Vec3(scale)), -center);
}

void ApplyComponent(const Component& component, unsigned roles, WidgetState& state) {
  // A component has one of these four effects at most, the first that its roles name. Being a
  // handler is separate and can come on top.
  if (roles & kGroupAlphaRole) {
    const auto* group = As<GroupAlpha>(component);
    state.alpha *= Clamp01(group->alpha);
    state.grey |= group->grey;
    state.touchable &= group->blocksTouches;
  } else if (roles & kControlRole) {
    ApplyControl(*As<Control>(component), state);
  } else if (roles & kScrollViewRole) {
    state.scrollView = As<ScrollView>(component);
  } else if (roles & kRectMaskRole) {
    MaskTo(component.Object(), state);
  }
  state.inHandler = state.inHandler || (roles & kHandlerRole);
}

/// The roles of an object's components, in their order, looked up once for each visit.
class ComponentRoles {
 public:
  explicit ComponentRoles(const SceneObject& object) {
    const auto& components = object.RawComponents();
    // Up to twelve components fit in `near` without an allocation; a thirteenth moves them all to
    // `far`.
    unsigned* roles = components.size() <= near.size() ? near.data() : far.emplace(components.size()).data();
    for (size_t i = 0; i < components.size(); ++i) {
      roles[i] = WidgetRolesOf(*components[i]);
      // Roles come from the class alone and don't tell whether the component was destroyed, hence
      // the test.
      if (!canvas && (roles[i] & kCanvasRole) && components[i]->IsAlive()) canvas = As<Canvas>(*components[i]);
    }
    all = {roles, components.size()};
  }

  // `All()` points into the object itself.
  ComponentRoles(const ComponentRoles&) = delete;

  std::span<const unsigned> All() const { return all; }
  /// The same as `FindComponent<Canvas>`.
  const Canvas* OwnCanvas() const { return canvas; }

 private:
  std::array<unsigned, 12> near;
  std::optional<std::vector<unsigned>> far;
  std::span<const unsigned> all;
  const Canvas* canvas = nullptr;
};

void Apply(const SceneObject& object, std::span<const unsigned> roles, WidgetState& state) {
  // The viewport masks from the view's content downwards, so other children of the view stay
  // unmasked. This must come before the loop, which may replace `state.scrollView` with a view on
  // this very object.
  const ScrollView* view = state.scrollView;
  if (view && view->masked && view->content && &view->content->Object() == &object) MaskTo(view->Viewport(), state);
  const auto& components = object.RawComponents();
  for (size_t i = 0; i < roles.size(); ++i) {
    if (roles[i] && components[i]->IsRunning()) ApplyComponent(*components[i], roles[i], state);
  }
}

/// False when a disabled canvas hides the object.
bool ApplyFromRoot(const SceneObject& object, WidgetState& state) {
  // The ancestors come first, because masks, presses and the nearest scroll view build on what
  // lies above.
  if (object.Parent() && !ApplyFromRoot(*object.Parent(), state)) return false;
  const ComponentRoles roles(object);
  Apply(object, roles.All(), state);
  const Canvas* canvas = roles.OwnCanvas();
  if (canvas) state.touchable &= canvas->takesTouches;
  return !canvas || canvas->IsEnabled();
}

void Walk(SceneObject& object, const WidgetState& state, const WidgetVisitor& visit) {
  if (!visit(object, state)) return;
  for (const auto& child : object.RawChildren()) {
    if (!child->IsActive()) continue;
    const ComponentRoles roles(*child);
    const Canvas* nested = roles.OwnCanvas();
    // Leaves out the whole subtree of such a canvas, not just the canvas itself.
    if (nested && (nested->overrideSorting || !nested->IsEnabled())) continue;
    WidgetState childState = state;
    if (nested) childState.touchable &= nested->takesTouches;
    Apply(*child, roles.All(), childState);
    // Points into the local `roles`, which lives until the walk below this child has returned.
    childState.roles = roles.All();
    Walk(*child, childState, visit);
  }
}

}  // namespace

unsigned WidgetRolesOf(const Component& component) {
  // The same quick table as the casts keep, holding roles in place of offsets.
  static thread_local detail::CastOffsets known;
  const std::type_info* type = &typeid(component);
  // Tests the pointer and not the value, so a class without roles, stored as 0, isn't looked into
  // again.
  if (const std::ptrdiff_t* found = known.Find(type)) return static_cast<unsigned>(*found);
  const unsigned roles = FindRoles(component);
  known.Add(type, roles);
  return roles;
}

bool WidgetState::MasksOut(const SceneObject& object) const {
  // Outlines, shadows and overflowing text reach beyond the rectangle.
  constexpr float kReach = 100;
  if (!mask) return false;
  // A mask from x = 0 to 200 counts as reaching from -100 to 300. An object ending at -101 is out,
  // one ending at -100 is not. Lying outside along one axis is enough.
  const Rect near{mask->x - kReach, mask->y - kReach, mask->width + 2 * kReach, mask->height + 2 * kReach};
  const Rect area = ScreenAreaThrough(camera, object);
  return glm::any(glm::lessThan(area.Max(), near.Min())) || glm::any(glm::greaterThan(area.Min(), near.Max()));
}

void WalkWidgets(const Canvas& canvas, const WidgetVisitor& visit) {
  WidgetState state{.camera = canvas.ViewCamera().Get()};
  if (!ApplyFromRoot(canvas.Object(), state)) return;
  const ComponentRoles roles(canvas.Object());
  state.roles = roles.All();
  Walk(canvas.Object(), state, visit);
}

Rect ScreenAreaThrough(const Camera* camera, const SceneObject& widget) {
  const Rect area = RectTransform::AreaOf(widget);
  Vec2 min(INFINITY), max(-INFINITY);
  // All four corners are needed, as a turned widget may have its extremes at any of them.
  for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
    const Vec3 world = widget.PointToWorld({area.Min() + area.Size() * corner, 0});
    const Vec2 point = camera ? camera->WorldToScreen(world) : world;
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Rect Overlap(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.Min(), b.Min());
  // Spans 0 to 10 and 20 to 30 would give 10 - 20 = -10, which becomes a size of 0.
  const Vec2 size = glm::max(glm::min(a.Max(), b.Max()) - min, Vec2(0));
  return {min.x, min.y, size.x, size.y};
}

}  // namespace engine
