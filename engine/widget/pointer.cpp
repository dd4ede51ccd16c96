/*
 * Turns each frame's touches and mouse state into press, click, drag, hover and wheel calls on
 * widgets. SendEvents follows the touches first and the mouse second, since finger 0 stands for
 * both and a touch takes precedence. A finger's record lasts from frame to frame, and the targets
 * chosen in Press hold until a drag or the lift gives them up. Hit tests walk the canvases in draw
 * order and then reverse the hits, so that the topmost widget comes first.
 */
#include "engine/widget/pointer.h"

#include <map>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "engine/widget/canvas.h"
#include "engine/widget/scroll_view.h"
#include "engine/widget/widget_walk.h"

namespace engine {
namespace {

/// How far a finger moves before it drags, as a share of the screen's height.
constexpr float kDragDistance = 0.009f;

struct Finger {
  PointerEvent event;
  Ref<SceneObject> pressTarget, clickTarget, dragTarget;
  /// The object under the finger and its ancestors.
  std::vector<Ref<SceneObject>> entered;
  int touchedInFrame = -1;
  /// Still true when the touch has destroyed that widget.
  bool wasOverWidget = false;
};

struct PointerState {
  // Handlers run while a reference to one entry is held; a std::map keeps it valid when other
  // fingers are added.
  std::map<int, Finger> fingers;
  Ref<SceneObject> lastPressed;
  Vec2 mousePosition;
  int frame = 0;
  bool enabled = true;
};

PointerState& State() {
  static PointerState state;
  return state;
}

template <class Handler>
Handler* RunningHandler(Component& component) {
  return component.IsRunning() ? SceneObject::Cast<Handler>(&component) : nullptr;
}

template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
  for (; object; object = object->Parent()) {
    for (const auto& component : object->RawComponents()) {
      if (RunningHandler<Handler>(*component)) return object;
    }
  }
  return nullptr;
}

template <class Handler, class Parameter, class Argument>
void Tell(const Ref<SceneObject>& object, void (Handler::*method)(Parameter), const Argument& argument) {
  if (!object) return;
  // The list is copied, since a handler may add or remove components during the walk. Each
  // component is checked at its turn, so one stopped by an earlier handler is passed over.
  for (const auto components = object->RawComponents(); const auto& component : components) {
    if (auto* handler = RunningHandler<Handler>(*component)) {
      Guarded(component.get(), [&] { (handler->*method)(argument); });
    }
  }
}

/// A screen point, and the ray that the walked canvas casts through it, which all its widgets share.
struct Probe {
  Vec2 point;
  Ray ray;
  bool inWorld = false;
};

bool StopsTouch(Component& component, unsigned roles, const WidgetState& state, const Probe& probe) {
  if (roles & kScrollViewRole)
    return ContainsScreenPoint(SceneObject::Cast<ScrollView>(&component)->Viewport(), probe.point);
  const auto* graphic = roles & kGraphicRole ? SceneObject::Cast<Graphic>(&component) : nullptr;
  if (!graphic || !graphic->blocksTouches.value_or(state.inHandler || graphic->IsBackdrop())) return false;
  const std::optional<Vec2> point = RayToLocal(graphic->Object(), probe.ray, probe.inWorld);
  return point && graphic->Covers(*point);
}

bool IsOnScreen(const Canvas& canvas) {
  const Ref<Camera> camera = canvas.ViewCamera();
  return canvas.IsOverlay() || (camera && camera->IsRunning() && !camera->target);
}

void Hover(Finger& finger, const Ref<SceneObject>& over) {
  std::vector<Ref<SceneObject>> now;
  for (Ref<SceneObject> object = over; object; object = object->Parent()) now.push_back(object);
  // Stored before any handler runs. Only the difference is told: moving between two siblings
  // leaves one and enters the other, while their common parent hears nothing.
  const std::vector<Ref<SceneObject>> before = std::exchange(finger.entered, now);
  for (const auto& object : before) {
    if (std::ranges::count(now, object) == 0) Tell(object, &HoverHandler::OnPointerExit, finger.event);
  }
  for (const auto& object : now) {
    if (std::ranges::count(before, object) == 0) Tell(object, &HoverHandler::OnPointerEnter, finger.event);
  }
}

void Press(Finger& finger) {
  PointerEvent& event = finger.event;
  event.pressPosition = event.position;
  event.pressed = event.over;
  // Each target is sought on its own, so a button inside a scroll view can hold the click while
  // the view holds the drag. All are settled before OnPointerDown runs, as it may change the
  // scene.
  finger.pressTarget = NearestWith<PressHandler>(event.over);
  finger.clickTarget = NearestWith<ClickHandler>(event.over);
  finger.dragTarget = NearestWith<DragHandler>(event.over);
  State().lastPressed = finger.clickTarget ? finger.clickTarget : finger.pressTarget;
  Tell(finger.pressTarget, &PressHandler::OnPointerDown, event);
}

void EndPress(Finger& finger) {
  // Emptied first, so a press that a drag has already ended gets no second OnPointerUp from Lift.
  Tell(std::exchange(finger.pressTarget, nullptr), &PressHandler::OnPointerUp, finger.event);
}

void Drag(Finger& finger) {
  PointerEvent& event = finger.event;
  if (!finger.dragTarget || event.delta == Vec2(0)) return;
  if (!event.dragging) {
    // On a screen 1000 pixels high, the finger must get 9 pixels away from where it went down.
    if (glm::distance(event.position, event.pressPosition) < kDragDistance * Screen::Size().y) return;
    event.dragging = true;
    // When another object takes the drag, the pressed one is released and the click is lost. An
    // object that takes both drags and clicks keeps its click.
    if (finger.pressTarget != finger.dragTarget) EndPress(finger);
    if (finger.clickTarget != finger.dragTarget) finger.clickTarget = nullptr;
    Tell(finger.dragTarget, &DragHandler::OnBeginDrag, event);
  }
  Tell(finger.dragTarget, &DragHandler::OnDrag, event);
}

void Lift(Finger& finger, bool mayClick) {
  PointerEvent& event = finger.event;
  const Ref<SceneObject> clickTarget = std::exchange(finger.clickTarget, nullptr);
  const Ref<SceneObject> dragTarget = std::exchange(finger.dragTarget, nullptr);
  // Decided before OnPointerUp, which may change the scene. When both sides are empty the
  // comparison holds, but Tell ignores an empty object.
  const bool clicks = mayClick && clickTarget == NearestWith<ClickHandler>(event.over);
  EndPress(finger);
  if (clicks) Tell(clickTarget, &ClickHandler::OnPointerClick, event);
  if (event.dragging) Tell(dragTarget, &DragHandler::OnEndDrag, event);
  event.dragging = false;
  Hover(finger, nullptr);
}

Finger& MoveFinger(int id, Vec2 position) {
  Finger& finger = State().fingers[id];
  finger.event.finger = id;
  finger.event.delta = position - std::exchange(finger.event.position, position);
  finger.event.over = Pointer::WidgetAt(position);
  return finger;
}

void FollowTouch(const Touch& touch) {
  Finger& finger = MoveFinger(touch.finger, touch.position);
  finger.touchedInFrame = State().frame;
  finger.wasOverWidget = static_cast<bool>(finger.event.over);
  // Switching events off in mid-touch acts as a cancel: release, end of drag and hover exits are
  // still told, but no click. On later frames nothing is left to tell.
  if (!State().enabled || touch.phase == TouchPhase::Canceled) return Lift(finger, false);
  // Otherwise the jump from this finger's last place would count as movement.
  if (touch.phase == TouchPhase::Began) finger.event.delta = {};
  Hover(finger, finger.event.over);
  if (touch.phase == TouchPhase::Began) Press(finger);
  Drag(finger);
  if (touch.phase == TouchPhase::Ended) Lift(finger, true);
}

bool IsTouching(int id) {
  const auto found = State().fingers.find(id);
  return found != State().fingers.end() && found->second.touchedInFrame == State().frame;
}

void FollowMouse() {
  const Vec2 position = Input::PointerPosition();
  // The position is stored even while events are off, so movement in that time is not taken for a
  // fresh move later.
  const bool moved = std::exchange(State().mousePosition, position) != position;
  if (!State().enabled) return;
  if (moved && !IsTouching(0)) {
    Finger& finger = MoveFinger(0, position);
    Hover(finger, finger.event.over);
  }
  if (Input::Wheel() != 0) {
    Tell(NearestWith<WheelHandler>(Pointer::WidgetAt(position)), &WheelHandler::OnWheel, Input::Wheel());
  }
}

void SendEvents() {
  ++State().frame;
  const std::span<const Touch> current = Input::TouchesIgnoringModal();
  // Loops over a copy, because handlers run meanwhile and a span does not own its touches.
  for (const Touch& touch : std::vector(current.begin(), current.end())) FollowTouch(touch);
  FollowMouse();
}

const FrameTask kSendEvents(FrameStep::Pointer, &SendEvents);

}  // namespace

Ref<SceneObject> Pointer::WidgetAt(Vec2 screenPoint) {
  const std::vector<Ref<SceneObject>> hits = WidgetsAt(screenPoint);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Ref<SceneObject>> Pointer::WidgetsAt(Vec2 screenPoint) {
  std::vector<Ref<SceneObject>> hits;
  Probe probe{screenPoint};
  const WidgetVisitor test = [&](SceneObject& object, const WidgetState& state) {
    if (!state.touchable || (state.mask && !state.mask->Contains(screenPoint))) return false;
    const auto& components = object.RawComponents();
    // Roles and components share their index. One component that stops the touch is enough, so the
    // loop ends there and the object is added once.
    for (size_t i = 0; i < state.roles.size(); ++i) {
      const unsigned roles = state.roles[i];
      if (!(roles & (kScrollViewRole | kGraphicRole)) || !components[i]->IsRunning()) continue;
      if (StopsTouch(*components[i], roles, state, probe)) {
        hits.emplace_back(&object);
        break;
      }
    }
    return true;
  };
  for (const Ref<Canvas>& canvas : Canvas::AllInDrawOrder()) {
    if (!IsOnScreen(*canvas)) continue;
    probe.ray = canvas->ScreenRay(screenPoint);
    probe.inWorld = canvas->IsInWorld();
    WalkWidgets(*canvas, test);
  }
  std::ranges::reverse(hits);
  return hits;
}

bool Pointer::IsOverWidget(int finger) {
  // Uses the answer stored before the events went out. Without a touch in this frame, only finger
  // 0 can be over a widget, as the mouse.
  if (IsTouching(finger)) return State().fingers[finger].wasOverWidget;
  return finger == 0 && WidgetAt(Input::PointerPosition());
}

Ref<SceneObject> Pointer::LastPressed() { return State().lastPressed; }

std::optional<Vec2> Pointer::ReachablePoint(const SceneObject& widget) {
  constexpr float kTries[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
  if (!widget.IsActiveInScene()) return std::nullopt;
  const Rect area = RectTransform::AreaOf(widget);
  const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
  // Tries up to 25 points, the middle first: on an area 200 by 100 from the origin, (100, 50),
  // then (60, 50), then (140, 50).
  for (const float y : kTries) {
    for (const float x : kTries) {
      const Vec2 point = LocalToScreen(widget, area.Min() + area.Size() * Vec2(x, y));
      const Ref<SceneObject> hit = screen.Contains(point) ? WidgetAt(point) : nullptr;
      if (!hit || !hit->IsWithin(widget)) continue;
      // A button that lies on another takes the click for itself.
      const Ref<SceneObject> taker = NearestWith<ClickHandler>(hit);
      // A clickable widget must also get the click: on a card that holds a button of its own,
      // points on the button are passed over. A widget without a ClickHandler needs only the hit.
      if (!widget.FindComponent<ClickHandler>() || !taker || widget.IsWithin(*taker)) return point;
    }
  }
  return std::nullopt;
}

void Pointer::SetEnabled(bool enabled) { State().enabled = enabled; }

bool Pointer::IsEnabled() { return State().enabled; }

}  // namespace engine
