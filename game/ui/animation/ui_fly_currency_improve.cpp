/*
 * Bursts cloned icons out to random points and then flies them to a target. FlyCurrency starts
 * Burst, which scatters the clones with tweens, waits timeToBoom and launches a Fly for each.
 * Disabling the component cuts this off, and the callback is then dropped without being run.
 */
#include "game/ui/animation/ui_fly_currency_improve.h"

#include "engine/base/random.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/image.h"
#include "game/core/sound/sound_manager.h"
#include "game/ui/animation/frame_animations.h"

ENGINE_REGISTER(UIFlyCurrencyImprove);

void UIFlyCurrencyImprove::OnCreate() { flyIcon->Object().SetActive(false); }

void UIFlyCurrencyImprove::OnDisable() {
  StopAllRoutines();
  if (mParentOfCurrency) mParentOfCurrency->Destroy();
  mCallback = nullptr;
}

void UIFlyCurrencyImprove::FlyCurrency(engine::Vec3 to, engine::Action<> callback) {
  if (isPlaying()) return;
  mCallback = std::move(callback);
  mParentOfCurrency = engine::SceneObject::Create("parentOfCurrency", &Object());
  // Burst needs at least one icon, since it awaits the flight of the first.
  cor = Start(Burst(std::max(1, engine::Random::Range(minNum, maxNum + 1)), to));
}

UIFlyCurrencyImprove::ObjectRef UIFlyCurrencyImprove::Scatter() {
  const ObjectRef icon = flyIcon->Object().Instantiate(mParentOfCurrency);
  icon->SetActive(true);
  icon->ResetLocalPose();
  // With playFrameAnim set, the icon must carry a SequenceOfFramesAni.
  if (playFrameAnim) icon->Get<SequenceOfFramesAni>()->Play();
  engine::Vec3 end = icon->Position();
  for (int axis = 0; axis < 3; ++axis) end[axis] += engine::Random::Range(-boomRange[axis], boomRange[axis]);
  engine::Tween::Move(icon, end, timeToBoom);
  return icon;
}

engine::Routine UIFlyCurrencyImprove::Burst(int count, engine::Vec3 to) {
  std::vector<ObjectRef> icons;
  for (int i = 0; i < count; ++i) icons.push_back(Scatter());
  co_await engine::Seconds(timeToBoom);
  for (int i = 1; i < count; ++i) Start(Fly(icons[i], to, timeToWait * i));
  // The first icon leaves last, timeToWait after the one before it, so its arrival ends the whole
  // burst and the parent can go.
  co_await Fly(icons.front(), to, timeToWait * count);
  mParentOfCurrency->Destroy();
  // Cleared before the callback runs, or a FlyCurrency call from inside it would be ignored.
  cor = nullptr;
  std::exchange(mCallback, {})();
}

engine::Routine UIFlyCurrencyImprove::Fly(ObjectRef icon, engine::Vec3 to, float delay) {
  co_await engine::Seconds(delay);
  const engine::Vec3 from = icon->Position();
  for (float elapsed = 0; icon && elapsed < timeToFly;) {
    // Added before the move, so that the last pass evaluates the curve at 1 or beyond.
    elapsed += engine::Time::Delta();
    icon->SetPosition(engine::Lerp(from, to, animationCurve.Evaluate(elapsed / timeToFly)));
    co_await engine::NextFrame();
  }
  Qel::Sound::SoundManager::Instance().Play("SE_GETCURRENCY");
}
