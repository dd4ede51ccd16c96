/*
 * Runs a clock up to time and back to 0, and sets the scale from it each frame.
 */
#include "game/ui/animation/scale_animation_control_class.h"

#include "engine/routine/time.h"
#include "engine/scene/registration.h"

ENGINE_REGISTER(ScaleAnimationControlClass);

void ScaleAnimationControlClass::Hit() {
  SetEnabled(true);
  s_isIncrease = true;
}

void ScaleAnimationControlClass::OnFrame() {
  Object().SetLocalScale(glm::mix(s_startScale, s_endScale, engine::Clamp01(s_currentTime / time)));
  s_currentTime += s_isIncrease ? engine::Time::Delta() : -engine::Time::Delta();
  if (s_currentTime >= time) s_isIncrease = false;
  // Disabling leads to OnDisable, which restores the exact start scale and the zero clock that the
  // next hit begins with.
  if (!s_isIncrease && s_currentTime <= 0) SetEnabled(false);
}

void ScaleAnimationControlClass::OnDisable() {
  Object().SetLocalScale(s_startScale);
  s_currentTime = 0;
  s_isIncrease = true;
}
