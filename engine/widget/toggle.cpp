/*
 * Clicks, `SetOn` and `SetOnSilently` all end in `Set`, which may refuse the change, switches off
 * the others in the group, and then shows and announces the new state. The group holds a list of
 * its toggles, which they enter through `SetGroup`.
 */
#include "engine/widget/toggle.h"

#include "engine/scene/registration.h"

namespace engine {

ENGINE_REGISTER(Toggle);
ENGINE_REGISTER(ToggleGroup);

void Toggle::SetGroup(Ref<ToggleGroup> value) {
  // Taking itself out first lets `OnBound` pass the current group again without being listed
  // twice.
  if (group) std::erase_if(group->toggles, [this](const Ref<Toggle>& toggle) { return !toggle || toggle == this; });
  group = std::move(value);
  if (group) {
    // A newcomer gives way to a toggle that is already on, and no listener is told.
    if (group->Chosen()) on = false;
    group->toggles.emplace_back(this);
  }
  Show();
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  if (!IsUsable()) return;
  PlaySound();
  SetOn(!on);
}

void Toggle::OnBound() { SetGroup(group); }

void Toggle::Set(bool value, bool notify) {
  if (value == on || (!value && IsOnlyChoice())) return;
  // This must come before the others are switched off: each of them asks `IsOnlyChoice`, and would
  // refuse if it did not find this one on.
  on = value;
  if (on && group) {
    // The loop runs over a copy, because listeners called within it may change the group's list.
    for (const auto toggles = group->toggles; const Ref<Toggle>& other : toggles) {
      if (other && other != this) other->Set(false, notify);
    }
  }
  Show();
  if (!notify) return;
  onChange(value ? "true" : "false");
  changed(value);
}

bool Toggle::IsOnlyChoice() const {
  const auto isOtherChoice = [this](const Ref<Toggle>& other) { return other && other != this && other->on; };
  return group && !group->allowSwitchOff && std::ranges::none_of(group->toggles, isOtherChoice);
}

void Toggle::Show() {
  if (whenOn) whenOn->SetActive(on);
  if (whenOff) whenOff->SetActive(!on);
}

Ref<Toggle> ToggleGroup::Chosen() const {
  const auto found = std::ranges::find_if(toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
  return found == toggles.end() ? nullptr : *found;
}

void ToggleGroup::SwitchAllOff() {
  // Without this, `IsOnlyChoice` would refuse to let the last toggle go off.
  const bool allowed = std::exchange(allowSwitchOff, true);
  if (const Ref<Toggle> chosen = Chosen()) chosen->SetOn(false);
  allowSwitchOff = allowed;
}

}  // namespace engine
