/*
 * Plays an object's particle systems and, after a delay, stops them and pushes the object to the
 * pool if it is a pooled one. PlayEff places the object, then starts the particles through
 * PlayEffOnly, which schedules StopEff. The normal and the test playback share the handle
 * pendingStop, so at most one stop is waiting at a time. The arrow variant adds the switching of a
 * trail around the same calls.
 */
#include "game/ui/effects/delay_disable.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/render/effects/line.h"
#include "engine/render/effects/particles.h"
#include "engine/scene/registration.h"
#include "game/battle/records/shoot_data.h"
#include "game/core/game.h"
#include "game/core/utils/orrin_utils.h"
#include "game/ui/pools/object_pool.h"

ENGINE_REGISTER(DelayDisable);
ENGINE_REGISTER(ArrowFxDelay);

void DelayDisable::OnBound() {
  if (mPs.empty()) mPs = Object().GetAllInChildren<engine::Particles>();
}

void DelayDisable::PlayEff(engine::Vec3 pos, std::shared_ptr<ShootData> shootData, bool local) {
  if (!isZombieFire) Place(pos, shootData.get(), local);
  if (shotMark) shotMark->SetActive(true);
  // The mark above is shown even without particles, but isPlaying then stays as it was.
  if (mPs.empty()) return;
  isPlaying = true;
  PlayEffOnly(true);
}

void DelayDisable::Place(engine::Vec3 pos, const ShootData* shootData, bool local) {
  constexpr int kHalfTurn = 180;
  if (EnableZ) pos.z = z;
  local ? Object().SetLocalPosition(pos) : Object().SetPosition(pos);
  if (const auto hit = shootData ? shootData->getFinalHitTarget() : nullptr) {
    // The product applies the roll first, so it spins the effect about its own forward axis, which
    // still ends up along the hit normal.
    const auto roll = engine::AngleAxis(static_cast<float>(engine::Random::Range(0, kHalfTurn)), engine::kForward);
    Object().SetRotation(engine::FromToRotation(engine::kForward, hit->hitNormal) * roll);
  }
}

void DelayDisable::PlayEffOnly(bool needAutoStop) {
  for (const auto& particles : mPs) particles->Play();
  // The stop of an earlier play would cut this one short, and return it to the pool a second time.
  pendingStop.Stop();
  if (needAutoStop)
    pendingStop = corvane::Game::DelayedCall(
        this,
        [this] {
          // StopEff is virtual, so for an arrow effect this call also switches off the trail.
          if (IsAlive()) StopEff();
        },
        delay);
}

void DelayDisable::StopEff() {
  if (mPs.empty()) return;
  pendingStop.Stop();
  for (const auto& particles : mPs) particles->Stop();
  isPlaying = false;
  if (isZombieFire) Object().SetParent(nullptr);
  if (usePool) Ludra::ObjectPool::Ensure().Push(&Object());
}

void DelayDisable::PlayEffectForTest() {
  constexpr float kUsualSeconds = 2;
  PlayEffOnly(false);
  // The delay only ever grows here: a delay of 2 with particles of 1.5 and 3 seconds becomes 3,
  // and stays so for later plays.
  for (const auto& particles : mPs) delay = std::max(delay, particles->Duration());
  if (delay == 0) delay = kUsualSeconds;
  pendingStop = corvane::Game::DelayedCall(
      this,
      [this] {
        if (IsAlive()) StopEffectForTest();
      },
      delay);
}

void DelayDisable::StopEffectForTest() {
  for (const auto& particles : mPs) particles->Stop();
  Object().Destroy();
}

void ArrowFxDelay::PlayEff(engine::Vec3 pos, std::shared_ptr<ShootData> shootData, bool local) {
  DelayDisable::PlayEff(pos, std::move(shootData), false);
  if (mRenderer) mRenderer->SetEnabled(true);
}

void ArrowFxDelay::PlayEff(engine::Ref<engine::SceneObject> parent) {
  OrrinUtils::AddChild(&Object(), std::move(parent));
  PlayEffOnly(true);
  if (mRenderer) mRenderer->SetEnabled(true);
}

void ArrowFxDelay::StopEff() {
  DelayDisable::StopEff();
  // Reached even when the base method returns early for lack of particles.
  if (mRenderer) mRenderer->SetEnabled(false);
}
