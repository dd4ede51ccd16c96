/*
 * Plays simple widget animations against the real-time clock. A tween is posed once by its
 * `Prepare` on creation; `Begin` then stamps the time, and each frame while it runs `OnFrame`
 * passes the seconds since that stamp to the subclass's `Step`. The subclass turns them into a
 * pose and decides for itself whether to stop or start over.
 */
#include "game/ui/kit/self_tweens.h"

#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/graphic.h"

namespace ludra {

ENGINE_REGISTER(SelfTween, Play, PlayReverse, Stop);
ENGINE_REGISTER(TweenCanvasAlpha);
ENGINE_REGISTER(TweenMoveRectTransformY);
ENGINE_REGISTER(TweenMoveRectTransformOffset);
ENGINE_REGISTER(TweenScale);

void SelfTween::Begin(bool reverse) {
  mDoUpdate = true;
  mReverse = reverse;
  mLastUpdateTime = engine::Time::Real();
}

float SelfTween::Progress(float elapsed) const {
  // Relies on `OnFrame` never calling `Step` while `during` is zero or less, which would break
  // this division.
  const float share = engine::Clamp01(elapsed / during);
  // Reversed, the curve is read backwards: a quarter of the way through it is evaluated at 0.75.
  return engine::Clamp01(animationCurve.Evaluate(mReverse ? 1 - share : share));
}

void SelfTween::OnCreate() {
  Prepare();
  if (playOnAwake) Play();
}

void SelfTween::OnFrame() {
  if (!mDoUpdate || during <= 0) return;
  if (delay > 0) {
    if (engine::Time::Real() - mLastUpdateTime <= delay) return;
    // Restarting the clock keeps the wait out of `elapsed`, so the animation begins at its start
    // value.
    mLastUpdateTime = engine::Time::Real();
    delay = 0;
  }
  Step(static_cast<float>(engine::Time::Real() - mLastUpdateTime));
}

void TweenCanvasAlpha::Prepare() {
  if (!canvasGroup) canvasGroup = Object().GetOrAdd<engine::GroupAlpha>();
  canvasGroup->alpha = from;
  canvasGroup->blocksTouches = from != 0;
}

void TweenCanvasAlpha::Step(float elapsed) {
  canvasGroup->alpha = engine::Lerp(from, to, Progress(elapsed));
  if (elapsed < during) return;
  Stop();
  // Touch blocking is settled only here, from the final alpha; during the fade it stays as it was.
  canvasGroup->blocksTouches = canvasGroup->alpha != 0;
}

void TweenMoveRectTransformY::Prepare() { engine::RectTransform::Of(Object()).SetAnchoredPosition(from); }

void TweenMoveRectTransformY::Step(float elapsed) {
  if (elapsed < during) {
    engine::RectTransform::Of(Object()).SetAnchoredPosition({from.x, engine::Lerp(from.y, to.y, Progress(elapsed))});
  } else if (forever) {
    Begin(!mReverse);
  } else {
    Stop();
  }
}

void TweenMoveRectTransformOffset::SetInitPos() {
  from = engine::RectTransform::Of(Object()).AnchoredPosition();
  to = from + offset;
}

// A new tween in every frame, each from the scale that the others have reached, which eases the change out.
void TweenScale::Step(float elapsed) {
  if (elapsed > during) return Stop();
  engine::Tween::Scale(&Object(), mReverse ? from : to, during);
}

}  // namespace ludra
