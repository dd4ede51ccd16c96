#include "engine/widget/widget_walk.h"

#include <glm/gtc/matrix_transform.hpp>
#include <unordered_map>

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

unsigned FindRoles(const Component& component) {
  unsigned roles = 0;
  if (As<GroupAlpha>(component)) roles |= kGroupAlphaRole;
  if (As<Control>(component)) roles |= kControlRole;
  if (As<ScrollView>(component)) roles |= kScrollViewRole;
  if (As<RectMask>(component)) roles |= kRectMaskRole;
  if (As<PressHandler>(component) || As<ClickHandler>(component) || As<DragHandler>(component) ||
      As<HoverHandler>(component)) {
    roles |= kHandlerRole;
  }
  if (As<Graphic>(component)) roles |= kGraphicRole;
  return roles;
}

void MaskTo(const SceneObject& object, WidgetState& state) {
  const Rect area = ScreenAreaThrough(state.camera, object);
  state.mask = state.mask ? Overlap(*state.mask, area) : area;
}

void ApplyControl(const Control& control, WidgetState& state) {
  state.grey |= control.IsDrawnGrey();
  const float scale = control.DrawnScale();
  if (scale == 1) return;
  const Vec3 center = control.Object().PointToWorld({control.Area().Center(), 0});
  const Mat4 moved = glm::translate(state.press.value_or(Mat4(1)), center);
  state.press = glm::translate(glm::scale(moved, Vec3(scale)), -center);
}

void ApplyComponent(const Component& component, WidgetState& state) {
  const unsigned roles = WidgetRolesOf(component);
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

void Apply(const SceneObject& object, WidgetState& state) {
  const ScrollView* view = state.scrollView;
  if (view && view->masked && view->content && &view->content->Object() == &object) MaskTo(view->Viewport(), state);
  for (const auto& component : object.RawComponents()) {
    if (component->IsRunning()) ApplyComponent(*component, state);
  }
}

/// False when a disabled canvas hides the object.
bool ApplyFromRoot(const SceneObject& object, WidgetState& state) {
  if (object.Parent() && !ApplyFromRoot(*object.Parent(), state)) return false;
  Apply(object, state);
  const Canvas* canvas = object.FindComponent<Canvas>();
  if (canvas) state.touchable &= canvas->takesTouches;
  return !canvas || canvas->IsEnabled();
}

void Walk(SceneObject& object, const WidgetState& state, const WidgetVisitor& visit) {
  if (!visit(object, state)) return;
  for (const auto& child : object.RawChildren()) {
    if (!child->IsActive()) continue;
    const Canvas* nested = child->FindComponent<Canvas>();
    if (nested && (nested->overrideSorting || !nested->IsEnabled())) continue;
    WidgetState childState = state;
    if (nested) childState.touchable &= nested->takesTouches;
    Apply(*child, childState);
    Walk(*child, childState, visit);
  }
}

}  // namespace

unsigned WidgetRolesOf(const Component& component) {
  static thread_local std::unordered_map<const std::type_info*, unsigned> known;
  const auto [found, isNew] = known.try_emplace(&typeid(component));
  if (isNew) found->second = FindRoles(component);
  return found->second;
}

bool WidgetState::MasksOut(const SceneObject& object) const {
  // Outlines, shadows and overflowing text reach beyond the rectangle.
  constexpr float kReach = 100;
  if (!mask) return false;
  const Rect near{mask->x - kReach, mask->y - kReach, mask->width + 2 * kReach, mask->height + 2 * kReach};
  const Rect area = ScreenAreaThrough(camera, object);
  return glm::any(glm::lessThan(area.Max(), near.Min())) || glm::any(glm::greaterThan(area.Min(), near.Max()));
}

void WalkWidgets(const Canvas& canvas, const WidgetVisitor& visit) {
  WidgetState state{.camera = canvas.ViewCamera().Get()};
  if (ApplyFromRoot(canvas.Object(), state)) Walk(canvas.Object(), state, visit);
}

Rect ScreenAreaThrough(const Camera* camera, const SceneObject& widget) {
  const Rect area = RectTransform::AreaOf(widget);
  Vec2 min(INFINITY), max(-INFINITY);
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
  const Vec2 size = glm::max(glm::min(a.Max(), b.Max()) - min, Vec2(0));
  return {min.x, min.y, size.x, size.y};
}

}  // namespace engine
