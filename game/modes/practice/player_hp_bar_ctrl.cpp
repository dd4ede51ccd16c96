/*
 * Sets the front health bar at once and lets a second bar glide after it, frame by frame.
 */
#include "game/modes/practice/player_hp_bar_ctrl.h"

#include <algorithm>

#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/widget/slider.h"

ENGINE_REGISTER(PlayerHpBarCtrl, SetPlayerHp);

void PlayerHpBarCtrl::SetPlayerHp(float curHp) {
  constexpr float kFull = 100;
  playerHpSlider->SetValue(curHp / kFull);
  // Starting from the level on display keeps a second hit during the glide from making the bar
  // jump.
  fromValue = interiorSlider->Value();
  toValue = curHp / kFull;
  _timeStartedLerping = engine::Time::Real();
  _isLerping = true;
}

void PlayerHpBarCtrl::OnFrame() {
  if (!_isLerping) return;
  const auto since = static_cast<float>(engine::Time::Real() - _timeStartedLerping);
  // With a duration of 1 the glide ends after 0.5 s; a drop from 1 to 0.8 shows 0.9 at 0.25 s.
  const float progress = std::clamp(2 * since / timeTakenDuringLerp, 0.0f, 1.0f);
  interiorSlider->SetValue(fromValue + progress * (toValue - fromValue));
  if (progress >= 1) _isLerping = false;
}
