/*
 * Turns a finger's place along the track into a value, and shows it through `handle` and `fill`.
 * Each new value goes through SetValueSilently, which limits it and redraws; SetValue also tells
 * the listeners. Binding and field changes take the silent way.
 */
#include "engine/widget/slider.h"

#include "engine/base/format.h"
#include "engine/scene/registration.h"
#include "engine/widget/canvas.h"
#include "engine/widget/image.h"

namespace engine {
namespace {

void SetAnchorsOn(int axis, RectTransform& rect, float from, float to) {
  Vec2 min = rect.AnchorMin(), max = rect.AnchorMax();
  min[axis] = from;
  max[axis] = to;
  rect.SetAnchors(min, max);
}

}  // namespace

ENGINE_REGISTER(Slider);

Slider::Slider() {
  pressScale = 1;
  greyWhenOff = false;
}

void Slider::SetValue(float wanted) {
  const float before = value;
  SetValueSilently(wanted);
  // Compared after rounding and clamping, so with whole numbers a drag from 3 to 3.4 tells nobody.
  if (value == before) return;
  onChange(ToText(value));
  changed(value);
}

void Slider::SetValueSilently(float wanted) {
  // Rounds before clamping, so an upper bound of 2.5 still holds when 2.6 rounds to 3.
  value = Clamp(wholeNumbers ? std::round(wanted) : wanted, min, max);
  Show();
}

void Slider::SetRange(float low, float high) {
  min = low;
  max = high;
  SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  const SceneObject& track = handle ? *handle->Parent() : fill ? *fill->Parent() : Object();
  const std::optional<Vec2> point = ScreenToLocal(track, event.position);
  if (!point || !IsUsable()) return;
  const Rect area = RectTransform::AreaOf(track);
  const int axis = vertical ? 1 : 0;
  // On a track from -100 to 100, a finger at 50 is 0.75 of the way, or 7.5 in a range of 0 to 10.
  SetValue(Lerp(min, max, InverseLerp(area.Min()[axis], area.Max()[axis], (*point)[axis])));
}

void Slider::Show() {
  const int axis = vertical ? 1 : 0;
  if (handle) SetAnchorsOn(axis, RectTransform::Of(*handle), Fraction(), Fraction());
  if (!fill) return;
  if (const Ref<Image> image = fill->Get<Image>(); image && image->fill != Fill::None) {
    image->fillAmount = Fraction();
  } else {
    SetAnchorsOn(axis, RectTransform::Of(*fill), 0, Fraction());
  }
}

}  // namespace engine
