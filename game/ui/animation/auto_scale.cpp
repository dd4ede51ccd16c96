/*
 * Pulses an object's scale in a routine that lives from OnEnable to OnDisable. The scale found in
 * OnCreate is the one that pulses return towards.
 */
#include "game/ui/animation/auto_scale.h"

#include "engine/message/bus.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"

ENGINE_REGISTER(AutoScale);

void AutoScale::OnCreate() {
  s_localScale = Object().LocalScale();
  engine::Bus::ListenPermanently("AutoScaleSet", this, [this](bool enable) { SetEnabled(enable); });
}

void AutoScale::OnEnable() {
  s_aniCoro = Start(Animation());
  if (s_freeTitle) s_freeTitle->SetActive(true);
}

void AutoScale::OnDisable() {
  s_aniCoro.Stop();
  // The routine may have been stopped in mid-pulse.
  Object().SetLocalScale(s_localScale);
  if (s_freeTitle) s_freeTitle->SetActive(false);
}

engine::Routine AutoScale::Animation() {
  while (true) {
    for (int pulse = 0; pulse < 2; ++pulse) {
      co_await ScaleTowards(m_TargetScale, 1);
      co_await ScaleTowards(s_localScale.x, -1);
    }
    co_await engine::Seconds(m_spaceTime);
  }
}

engine::Routine AutoScale::ScaleTowards(float goal, float direction) {
  constexpr float kNearEnough = 0.1f;
  const float rate = (goal - Object().LocalScale().x) / m_useItem;
  // `direction` makes the gap positive both ways. From 1 to 1.5 in 1 second the rate is 0.5, and
  // the loop ends near 1.4, after about 0.8 seconds.
  while ((goal - Object().LocalScale().x) * direction > kNearEnough) {
    Object().SetLocalScale(Object().LocalScale() + rate * engine::Time::Delta());
    co_await engine::NextFrame();
  }
}
