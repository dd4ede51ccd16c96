/*
 * Turns weapon actions into animator triggers and runs the stored callbacks when the matching
 * state is reached. An action stores its callback first and sets its trigger second; the entry
 * methods later take the callback out and run it. They are called by clip events or, with
 * testNewModel on, by OnFrame.
 */
#include "game/battle/weapons/arm_view.h"

#include "engine/animation/animator.h"
#include "engine/scene/registration.h"

namespace corvane {

ENGINE_REGISTER(ArmView, OnFillEnter, OnReadyEnter, OnReloadEnter, OnFillAfterReady, OnFillEnd, OnIdleEnter);

void ArmView::Trigger(std::string_view trigger, std::initializer_list<std::string_view> withdrawn) {
  if (!_anim) return;
  // Withdraws requests still pending, which could otherwise take the arms out of the new state.
  for (const std::string_view other : withdrawn) _anim->ResetTrigger(other);
  _anim->SetTrigger(trigger);
}

void ArmView::SetSpeed(std::string_view parameter, float speed) {
  // A speed of zero or less is ignored and the earlier one stays.
  if (_anim && speed > 0) _anim->SetFloat(parameter, speed);
}

// False whenever testNewModel is off, whatever the animator is doing, and so are the state queries
// built on it.
bool ArmView::IsIn(std::string_view state) const { return testNewModel && _anim && _anim->IsIn(state); }

void ArmView::Idle(Callback onIdleOnce) {
  // Replaces a callback that has not run yet; the old one is dropped.
  onShootIdleOnce = std::move(onIdleOnce);
  Trigger("Idle", {"Ready"});
}

void ArmView::Ready(Callback onceCallback, StateCallback afterReady) {
  onReadyOnce = std::move(onceCallback);
  onFillAfterReady = std::move(afterReady);
  Trigger("Ready");
}

void ArmView::Reload(Callback onceCallback) {
  onShootReloadOnce = std::move(onceCallback);
  Trigger("Reload");
}

void ArmView::Fill(int bullets, Callback onEnterOnceCallback, Callback onExitOnceCallback) {
  onFillEnterOnce = std::move(onEnterOnceCallback);
  onFillExitOnce = std::move(onExitOnceCallback);
  // The count is set before the trigger, so it is in place when filling begins.
  SetRoundCostBullets(bullets);
  Trigger("Fill");
}

int ArmView::costBullets() const { return _anim ? _anim->GetInt("CostBullets") : 0; }

void ArmView::SetRoundCostBullets(int bullets) {
  if (_anim) _anim->SetInt("CostBullets", bullets);
}

float ArmView::GetAnimLen(std::string_view clipName) const {
  const auto clip = _anim && _anim->Machine() ? _anim->Machine()->FindClip(clipName) : nullptr;
  return clip ? clip->Length() : 0;
}

void ArmView::OnFillEnd() {
  ResetRoundCostBullets();
  std::exchange(onFillExitOnce, nullptr)();
}

void ArmView::OnIdleEnter() {
  ResetRoundCostBullets();
  // A fill requested but not begun must not start out of idle.
  if (_anim) _anim->ResetTrigger("Fill");
  std::exchange(onShootIdleOnce, nullptr)();
}

void ArmView::OnFrame() {
  if (IsIn("Fill_Before")) OnFillEnter();
  if (IsIn("Fill_After")) OnFillEnd();
  if (IsIn("Idle")) OnIdleEnter();
  if (IsIn("Reload")) OnReloadEnter();
  if (IsIn("Ready")) {
    // The after-ready callback runs before the ready one; both belong to the same state.
    OnFillAfterReady();
    OnReadyEnter();
  }
}

}  // namespace corvane
