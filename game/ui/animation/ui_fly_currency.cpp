/*
 * Clones a hidden icon under a temporary parent, spreads the clones out and sends them to a
 * target. FlyCurrency starts Flight, whose handle cor marks the component as busy. Flight starts a
 * Burst and a FlyOne for each icon, and clears up after the last. Burst works in local space,
 * FlyOne in world space. StopCor stops only the routine in cor; the others end when they find
 * their icon destroyed.
 */
#include "game/ui/animation/ui_fly_currency.h"

#include <numbers>

#include "engine/base/random.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"
#include "game/core/sound/sound_manager.h"
#include "game/ui/animation/frame_animations.h"

ENGINE_REGISTER(UIFlyCurrency);

namespace {

/// Between two points along the arc of the sphere about the origin that holds them, as a burst spreads.
engine::Vec3 SphericalBetween(engine::Vec3 from, engine::Vec3 to, float t) {
  const float fromLength = glm::length(from), toLength = glm::length(to);
  // A zero vector has no direction to turn from, so the path is straight. Burst ends up here, as
  // its icons start at the local origin.
  if (fromLength < 1e-4f || toLength < 1e-4f) return engine::Lerp(from, to, t);
  const engine::Vec3 a = from / fromLength, b = to / toLength;
  // Rounding can take the dot product just past 1, where acos gives NaN.
  const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
  const float length = engine::Lerp(fromLength, toLength, t);
  if (angle < 1e-4f) return engine::Lerp(a, b, t) * length;
  // Halfway through a right angle both weights are sin 45 / sin 90, about 0.71, which again gives
  // a unit vector.
  const engine::Vec3 direction = (std::sin((1 - t) * angle) * a + std::sin(t * angle) * b) / std::sin(angle);
  return direction * length;
}

}  // namespace

void UIFlyCurrency::OnCreate() { flyIcon->Object().SetActive(false); }

void UIFlyCurrency::FlyCurrency(engine::Vec3 to, engine::Action<> callback) {
  if (isPlaying()) return;
  mStartPos = Object().Position();
  mParentOfCurrency = engine::SceneObject::Create("parentOfCurrency", &Object());
  mParentOfCurrency->SetPosition(mStartPos);
  mCallback = std::move(callback);
  cor = Start(Flight(engine::Random::Range(minNum, maxNum + 1), to));
}

void UIFlyCurrency::StopCor() {
  cor.Stop();
  cor = nullptr;
  if (mParentOfCurrency) mParentOfCurrency->DestroyNow();
  mCallback = nullptr;
}

engine::Routine UIFlyCurrency::Flight(int count, engine::Vec3 to) {
  std::vector<ObjectRef> icons;
  // At least one icon is made, because icons.front() is used below.
  for (int i = 0; i < std::max(count, 1); ++i) {
    const ObjectRef icon = flyIcon->Object().Instantiate(mParentOfCurrency);
    icon->SetActive(true);
    icon->SetLocalPosition({});
    if (playFrameAnim) {
      if (const auto frames = icon->Get<SequenceOfFramesAni>()) frames->Play();
    }
    Start(Burst(icon));
    icons.push_back(icon);
  }
  co_await engine::Seconds(timeToBoom);
  for (int i = 1; i < std::ssize(icons); ++i) Start(FlyOne(icons[i], to, timeToWait * i));
  // With three icons and 0.05 s, icons 1 and 2 leave after 0.05 and 0.1 s, and icon 0 after 0.15
  // s. Waiting for the one that leaves last keeps the parent alive until the others have landed.
  co_await FlyOne(icons.front(), to, timeToWait * static_cast<float>(icons.size()));
  mParentOfCurrency->Destroy();
  // cor and mCallback are both emptied before the call, so that the callback can start a new
  // flight.
  cor = nullptr;
  std::exchange(mCallback, {})();
}

engine::Routine UIFlyCurrency::Burst(ObjectRef icon) {
  const float turn = engine::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
  // In the burst's own units, which are those of the canvas.
  const engine::Vec3 from = icon->LocalPosition();
  const engine::Vec3 to = from + engine::Vec3(std::cos(turn), std::sin(turn), 0) * boomRange;
  for (float elapsed = 0; icon && elapsed < timeToBoom; elapsed += engine::Time::Delta()) {
    icon->SetLocalPosition(SphericalBetween(from, to, elapsed / timeToBoom));
    co_await engine::NextFrame();
  }
}

engine::Routine UIFlyCurrency::FlyOne(ObjectRef icon, engine::Vec3 to, float delay) {
  co_await engine::Seconds(delay);
  if (!icon) co_return;
  // Read after the delay, so the flight starts from where the burst left the icon.
  const engine::Vec3 from = icon->Position();
  for (float elapsed = 0; icon && elapsed < timeToFly; elapsed += engine::Time::Delta()) {
    icon->SetPosition(from + (to - from) * std::clamp(animationCurve.Evaluate(elapsed / timeToFly), 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
  // The last pass had elapsed below timeToFly, so it may have stopped short of the target.
  if (icon) icon->SetPosition(to);
  Qel::Sound::SoundManager::Instance().Play("SE_GETCURRENCY");
}
