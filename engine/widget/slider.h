#pragma once

#include "engine/base/signal.h"
#include "engine/scene/method_call.h"
#include "engine/widget/control.h"

namespace engine {

/// A value along a track; with `interactable: false`, a progress bar. `fill` is stretched over its share of its
/// parent, or uncovered if it is a filled image, and `handle` is anchored at the value within its parent.
class Slider : public Control, public DragHandler {
 public:
  Slider();

  float Value() const { return value; }
  /// Clamps the value, and tells the listeners when it changes.
  void SetValue(float wanted);
  void SetValueSilently(float wanted);
  /// The value as 0..1.
  float Fraction() const { return InverseLerp(min, max, value); }
  float Min() const { return min; }
  float Max() const { return max; }
  void SetRange(float low, float high);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnFieldsChanged() override { SetValueSilently(value); }

  Signal<float> changed;

 protected:
  void OnBound() override { SetValueSilently(value); }

 private:
  ENGINE_COMPONENT(Slider, value, min, max, wholeNumbers, vertical, fill, handle, onChange);

  void Show();

  float value = 0, min = 0, max = 1;
  bool wholeNumbers = false;
  bool vertical = false;
  Ref<SceneObject> fill, handle;
  MethodCalls onChange;
};

}  // namespace engine
