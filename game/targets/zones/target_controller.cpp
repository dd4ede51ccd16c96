/*
 * Maps a target's colliders to scores and body locations, and runs the countdown that removes it.
 * Lookups by collider go through ZoneOf, so they agree on which zone was hit. DestoryDelay arms
 * the countdown, RunTimer pauses or resumes it without losing the time left, and OnFixedStep ends
 * it by running the one-off callback and then OnAutoDestory.
 */
#include "game/targets/zones/target_controller.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/routine/time.h"
#include "engine/scene/layers.h"
#include "engine/scene/registration.h"

namespace corvane {

ENGINE_REGISTER(TargetController);

const TargetColliderEntity* TargetController::ZoneOf(engine::Ref<engine::Collider> col) const {
  const auto zone = std::ranges::find(colliders, col, &TargetColliderEntity::collider);
  // A null `col` would match a zone whose collider is empty, hence the test. The pointer leads
  // into `colliders` and lasts only until that vector changes.
  return col && zone != colliders.end() ? &*zone : nullptr;
}

int TargetController::GetScore(engine::Ref<engine::Collider> col) const {
  const TargetColliderEntity* zone = ZoneOf(col);
  return zone ? zone->score : 0;
}

Location TargetController::GetLocation(engine::Ref<engine::Collider> col) const {
  const TargetColliderEntity* zone = ZoneOf(col);
  return zone ? zone->location : Location::None;
}

engine::Ref<engine::Collider> TargetController::GetJinJie() {
  if (s_jinjie) return s_jinjie;
  const int alertLayer = engine::LayerNamed("JinJie");
  for (const auto& zone : colliders) {
    // The last match wins. If there is none, nothing is cached and the next call searches again.
    if (zone.collider && zone.collider->Object().Layer() == alertLayer) s_jinjie = zone.collider;
  }
  return s_jinjie;
}

void TargetController::ActiveCollider(bool activeFlag) {
  for (const auto& zone : colliders) {
    if (zone.collider) zone.collider->SetEnabled(activeFlag);
  }
}

void TargetController::SetVitalPartActive(bool active) {
  for (const auto& part : vitalPart) {
    if (part) part->SetEnabled(active);
  }
}

void TargetController::OnFirstFrame() {
  const auto enlargedHeart = std::ranges::find_if(colliders, [](const TargetColliderEntity& zone) {
    return zone.collider && zone.collider->Object().Name() == "XinZangFangDa";
  });
  if (enlargedHeart != colliders.end()) {
    enlargedHeart->collider->Object().SetActive(false);
    // Once erased, the zone no longer scores, and ActiveCollider leaves it alone.
    colliders.erase(enlargedHeart);
  }
  if (signPoint) heart = signPoint->Get<engine::Renderer>();
}

// Most targets never run their timer, so they leave the fixed steps alone until they do.
TargetController::TargetController() { SkipHook(FrameHook::FixedStep, true); }

void TargetController::RunTimer(bool running) {
  destoryTimerEnable = running;
  SkipHook(FrameHook::FixedStep, !running);
}

void TargetController::DestoryDelay(float sec, engine::Action<> callback) {
  _destoryCD = sec;
  _customCallback = std::move(callback);
  RunTimer(true);
}

void TargetController::OnSpeedChanged(float animSpeedRatio, float preTime, float delayTime) {
  if (!IsTimerArmed()) return;
  const float animated = std::min(_destoryCD, preTime - delayTime);
  // With 5 seconds left, a `preTime` of 4, a delay of 1 and a ratio of 2, the 3 animated seconds
  // shrink to 1.5 and the other 2 stay, which makes 3.5.
  _destoryCD = animated / animSpeedRatio + (_destoryCD - animated);
}

void TargetController::OnFixedStep() {
  // Time is taken off only while the timer runs, and a remainder of exactly 0 waits one more step.
  if (!destoryTimerEnable || (_destoryCD -= engine::Time::Delta()) >= 0) return;
  // Disarmed first, since a target that comes back arms it again from the callback.
  _destoryCD = kNever;
  RunTimer(false);
  // Moved out before it runs, so that a callback it sets through DestoryDelay is kept.
  std::exchange(_customCallback, nullptr)();
  OnAutoDestory();
}

void TargetController::OnDestroy() { _customCallback = OnAutoDestory = nullptr; }

}  // namespace corvane
