/*
 * Turns the time spent looking into a zoom share that drives both the field of view and the
 * joystick's sensitivity.
 */
#include "game/battle/shooter/set_camera_field_data.h"

#include "engine/base/math.h"
#include "game/battle/aiming/aim_controller.h"

float SetCameraFieldData::Step(float seconds) {
  // With a `needLookTime` of 2, a timer at 0.5 gives a share of 0.25.
  s_timer = engine::Clamp(s_timer + seconds, 0, needLookTime);
  const float share = s_timer / needLookTime;
  AimController::JoystickSensitivity =
      engine::Lerp(AimController::JoystickSensitivity_sniper_max, AimController::JoystickSensitivity_sniper_min, share);
  return engine::Lerp(startField, endField, share);
}
