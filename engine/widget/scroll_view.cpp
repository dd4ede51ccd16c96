/*
 * Moves `content` by changing its anchored position, from drags, the wheel, direct calls or the
 * speed left by a fling. Travel gives the range of positions that keeps the viewport covered, and
 * Clamped applies it on the axes that scroll. While a finger drags, OnDrag sets the position and
 * OnLateFrame measures `velocity` from it; once the finger lifts, Coast uses up that velocity or
 * springs back from beyond an end. OnLateFrame then compares with `lastPosition` and sends
 * `scrolled` if the position differs.
 */
#include "engine/widget/scroll_view.h"

#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/widget/canvas.h"
#include "engine/widget/layout.h"

namespace engine {
namespace {

constexpr float kWheelStep = 90;
constexpr float kSpringSeconds = 0.1f;
constexpr float kRestingSpeed = 2;
constexpr float kRestingDistance = 0.1f;
/// How quickly the velocity follows a dragging finger, per second.
constexpr float kVelocityResponse = 20;

/// How far the content follows a finger that has gone `excess` past the end: ever less, and never a whole view.
float Resisted(float excess, float viewLength) {
  constexpr float kGive = 0.55f;
  // An excess of 100 in a view of 100 gives 55 / 1.55, about 35. The floor of 1 keeps an empty
  // view from causing a division by zero.
  return excess * kGive / (1 + std::abs(excess) * kGive / std::max(viewLength, 1.0f));
}

}  // namespace

ENGINE_REGISTER(ScrollView);

Vec2 ScrollView::NormalizedPosition() const {
  if (!content) return {};
  const Rect travel = Travel();
  const Vec2 scrolledBy = travel.Max() - content->AnchoredPosition();
  // With nothing to scroll, it reports the left and the top end instead of dividing by zero.
  return {travel.width > 0 ? scrolledBy.x / travel.width : 0, travel.height > 0 ? scrolledBy.y / travel.height : 1};
}

void ScrollView::CenterOn(const SceneObject& item) {
  LayOutNow(Object());
  const SceneObject& space = *content->Object().Parent();
  const auto middleOf = [&](const SceneObject& widget) {
    return Vec2(space.PointToLocal(widget.PointToWorld({RectTransform::AreaOf(widget).Center(), 0})));
  };
  // Both middles are in the space of the content's parent, where the content itself is moved. Axes
  // drops the part along an axis that does not scroll.
  const Vec2 shift = (middleOf(Viewport()) - middleOf(item)) * Axes();
  content->SetAnchoredPosition(Clamped(content->AnchoredPosition() + shift));
  StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!content) return;
  dragFinger = event.finger;
  // Goes back to where the finger was before this event's movement, so that the drag includes it.
  dragStartPoint = ScreenToLocal(*content->Object().Parent(), event.position - event.delta).value_or(Vec2());
  dragStartPosition = lastPosition = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (dragFinger != event.finger || !content) return;
  const std::optional<Vec2> point = ScreenToLocal(*content->Object().Parent(), event.position);
  if (!point) return;
  // Measured from the start of the drag and not from the last position, so that resistance is not
  // applied again on top of itself.
  const Vec2 wanted = dragStartPosition + (*point - dragStartPoint) * Axes();
  Vec2 position = Clamped(wanted);
  const Vec2 viewSize = RectTransform::AreaOf(Viewport()).Size();
  for (int axis = 0; elastic && axis < 2; ++axis) {
    position[axis] += Resisted(wanted[axis] - position[axis], viewSize[axis]);
  }
  content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (dragFinger == event.finger) dragFinger.reset();
}

void ScrollView::OnWheel(float notches) {
  if (!content || IsDragging()) return;
  // The vertical axis takes the wheel when both scroll. A notch of 1 lowers the content by 90,
  // towards its top end.
  const Vec2 step = vertical ? Vec2(0, -kWheelStep) : Vec2(kWheelStep, 0) * Axes();
  content->SetAnchoredPosition(Clamped(content->AnchoredPosition() + step * notches));
  StopMovement();
}

void ScrollView::OnLateFrame() {
  const float seconds = Time::UnscaledDelta();
  if (!content || seconds <= 0) return;
  if (!IsDragging()) {
    Coast(seconds);
  } else if (inertia) {
    // At 60 frames a second the factor is 1/3, so the velocity soon fades under a finger that
    // rests before it lifts.
    velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition) / seconds, seconds * kVelocityResponse);
  }
  const Vec2 position = content->AnchoredPosition();
  if (std::exchange(lastPosition, position) != position) scrolled(NormalizedPosition());
}

void ScrollView::OnDisable() {
  dragFinger.reset();
  StopMovement();
}

Rect ScrollView::Travel() const {
  // Both rectangles are measured in the space of the content's parent, which may be scaled to nothing by a clip.
  const SceneObject& object = content->Object();
  const SceneObject& parent = *object.Parent();
  Rect view = RectTransform::AreaOf(Viewport());
  for (const SceneObject* step = &parent; step && step != &Viewport(); step = step->Parent().Get()) {
    const Vec2 corner = view.Min() - Vec2(step->LocalPosition());
    view = {corner.x, corner.y, view.width, view.height};
  }
  const Vec2 scale = object.LocalScale();
  const Vec2 size = content->Size() * scale;
  const Vec2 spare = glm::max(view.Size() - size, Vec2(0));
  // Content that is smaller than the view rests where its pivot puts it.
  const Vec2 corner = Vec2(object.LocalPosition()) + content->Area().Min() * scale - spare * content->Pivot();
  const Vec2 length = size + spare - view.Size();
  // At the highest position the lower left corners meet, and at the lowest the upper right ones.
  // Take a view 400 high from -200, and content 1000 high whose top meets the view's at position
  // 0: its corner is at -800 and the length is 600, so the range is 0 to 600.
  const Vec2 min = content->AnchoredPosition() + view.Min() - corner - length;
  return {min.x, min.y, length.x, length.y};
}

Vec2 ScrollView::Clamped(Vec2 position) const {
  const Rect travel = Travel();
  for (int axis = 0; axis < 2; ++axis) {
    if (Scrolls(axis)) position[axis] = Clamp(position[axis], travel.Min()[axis], travel.Max()[axis]);
  }
  return position;
}

void ScrollView::SetPositionOn(int axis, float fraction) {
  if (!content) return;
  LayOutNow(Object());
  const Rect travel = Travel();
  Vec2 position = content->AnchoredPosition();
  // Runs backwards, since the content moves down or left to show its top or right end: a fraction
  // of 1 gives the lowest position.
  position[axis] = travel.Max()[axis] - travel.Size()[axis] * fraction;
  content->SetAnchoredPosition(position);
  velocity[axis] = 0;
}

void ScrollView::Coast(float seconds) {
  Vec2 position = content->AnchoredPosition();
  if (velocity == Vec2(0) && glm::distance(Clamped(position), position) < kRestingDistance) return;
  // Items may have been added in this very frame, and the content not have grown yet.
  if (velocity == Vec2(0)) LayOutNow(Object());
  const Vec2 inside = Clamped(position);
  for (int axis = 0; axis < 2; ++axis) {
    float& speed = velocity[axis];
    const float excess = std::abs(position[axis] - inside[axis]);
    if (excess > kRestingDistance) {
      // SmoothDamp updates `speed` as well, so a fling that crosses the end slows and turns back
      // without a jump.
      position[axis] = SmoothDamp(position[axis], inside[axis], speed, kSpringSeconds, seconds);
      continue;
    }
    // The power makes the fading independent of the frame rate: with a glide of 0.135, half a
    // second leaves about 0.37 of the speed.
    speed *= std::pow(glide, seconds);
    if (!inertia || !Scrolls(axis) || std::abs(speed) < kRestingSpeed) speed = 0;
    position[axis] = inside[axis] + speed * seconds;
  }
  // Without elasticity, a step that would pass an end stops there, and both axes lose their speed.
  if (!elastic && Clamped(position) != position) {
    position = Clamped(position);
    StopMovement();
  }
  content->SetAnchoredPosition(position);
}

}  // namespace engine
