#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/method_call.h"
#include "engine/widget/control.h"

namespace engine {

class ToggleGroup;

/// A switch. It activates `whenOn` and `whenOff` to show its state.
class Toggle : public Control, public ClickHandler {
 public:
  bool IsOn() const { return on; }
  /// Tells the listeners when the state changes. In a group, the toggle that was on is told first.
  void SetOn(bool value) { Set(value, true); }
  void SetOnSilently(bool value) { Set(value, false); }
  Ref<ToggleGroup> Group() const { return group; }
  void SetGroup(Ref<ToggleGroup> value);

  void OnPointerClick(const PointerEvent& event) override;
  void OnFieldsChanged() override { Show(); }

  Signal<bool> changed;

 protected:
  void OnBound() override;

 private:
  ENGINE_COMPONENT(Toggle, on, group, whenOn, whenOff, onChange);

  void Set(bool value, bool notify);
  /// Whether its group would be left with none on, and forbids that.
  bool IsOnlyChoice() const;
  void Show();

  bool on = false;
  Ref<ToggleGroup> group;
  Ref<SceneObject> whenOn, whenOff;
  MethodCalls onChange;
};

/// Keeps at most one of the toggles that name it on.
class ToggleGroup : public Component {
 public:
  /// Empty when all are off.
  Ref<Toggle> Chosen() const;
  void SwitchAllOff();

  /// Whether the toggle that is on may be switched off.
  bool allowSwitchOff = false;

 private:
  friend class Toggle;
  ENGINE_COMPONENT(ToggleGroup, allowSwitchOff);

  std::vector<Ref<Toggle>> toggles;
};

}  // namespace engine
