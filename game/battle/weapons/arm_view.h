/*
 * Declares the arms' animation driver: one-line actions that set triggers, setters for animator
 * parameters, entry methods that use up stored callbacks, and queries about the present state. The
 * actions steer _anim, while the other three animators are merely held for callers to fetch.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace corvane {

/// Drives arms whose state machine is steered by triggers. Each callback is used once.
class ArmView : public engine::Component {
 public:
  using AnimatorRef = engine::Ref<engine::Animator>;
  using Callback = engine::Action<>;
  using StateCallback = engine::Action<AnimatorRef, std::string>;

  AnimatorRef gunAnimator() const { return _gunAnimator; }
  AnimatorRef armAnimator() const { return _armAnimator; }
  AnimatorRef shellAnimator() const { return _shellAnimator; }

  void Idle(Callback onIdleOnce);
  void Ready(Callback onceCallback, StateCallback afterReady);
  // Aiming can follow a fill, a draw or a reload, so leftover requests for those three are
  // withdrawn.
  void Aim() { Trigger("Aim", {"Fill", "Ready", "Reload"}); }
  void Fire() { Trigger("Fire"); }
  void Reload(Callback onceCallback);
  void Relax() { Trigger("Relax"); }
  void Fill(int bullets, Callback onEnterOnceCallback, Callback onExitOnceCallback);
  void Exit() { Trigger("Exit"); }
  void LayDown() { Trigger("LayDown", {"Aim", "Fill"}); }
  // Lowering and raising cancel each other's pending request, so a quick change of mind ends in
  // the later one.
  void LayUp() { Trigger("LayUp", {"LayDown"}); }
  void LayDownIdle() { Trigger("LayDownIdle"); }
  void LayUpIdle() { Trigger("LayUpIdle", {"LayDownIdle"}); }

  int costBullets() const;
  void SetRoundCostBullets(int bullets);
  void ResetRoundCostBullets() { SetRoundCostBullets(0); }
  void SetFillWeaponSpeed(float speed) { SetSpeed("MulSpeed", speed); }
  void SetFireSpeed(float speed) { SetSpeed("FireSpeed", speed); }
  /// 0 when there is no such clip.
  float GetAnimLen(std::string_view clipName) const;

  // The slot is emptied before the callback runs. A callback may therefore store its successor,
  // and further frames in the same state do not run the first one again.
  void OnFillEnter() { std::exchange(onFillEnterOnce, nullptr)(); }
  void OnReadyEnter() { std::exchange(onReadyOnce, nullptr)(); }
  void OnReloadEnter() { std::exchange(onShootReloadOnce, nullptr)(); }
  // Hands over the driven animator and the state's name, which the other callbacks do not get.
  void OnFillAfterReady() { std::exchange(onFillAfterReady, nullptr)(_anim, "Ready"); }
  void OnFillEnd();
  void OnIdleEnter();

  // Wider than the Aim state: firing and reloading count as aiming too.
  bool isAiming() const { return IsIn("Aim") || IsIn("Fire") || IsIn("Reload"); }
  // Unlike isAiming, includes Idle and leaves out Fire.
  bool isManualFill() const { return IsIn("Aim") || IsIn("Reload") || IsIn("Idle"); }
  bool isLayDown() const { return IsIn("LayDown"); }
  bool isFiring() const { return IsIn("Fire"); }
  bool isIdle() const { return IsIn("Idle"); }

 protected:
  void OnFrame() override;

 private:
  ENGINE_COMPONENT(ArmView, _gunAnimator, _armAnimator, _shellAnimator, _anim, testNewModel);

  void Trigger(std::string_view trigger, std::initializer_list<std::string_view> withdrawn = {});
  void SetSpeed(std::string_view parameter, float speed);
  bool IsIn(std::string_view state) const;

  AnimatorRef _gunAnimator, _armAnimator, _shellAnimator, _anim;
  /// Whether the states are watched every frame, rather than reported by clip events.
  bool testNewModel = false;
  // One slot for each kind of event, so a second request of the same kind replaces the first.
  Callback onShootIdleOnce, onReadyOnce, onShootReloadOnce, onFillEnterOnce, onFillExitOnce;
  StateCallback onFillAfterReady;
};

}  // namespace corvane
