#pragma once

#include "game/ui/framework/motion_model.h"

/// How a hunt's shot and its camera cover their way: slowly at first, then ever faster.
inline Ludra::MotionModel HuntFlightProfile(float distance, float seconds) {
  constexpr float kSlowShareOfSpeed = 0.2f;
  constexpr float kFastShareOfTime = 0.6f;
  Ludra::MotionModel profile(distance, seconds);
  profile.CreatModel(kSlowShareOfSpeed * distance / seconds, kFastShareOfTime * seconds);
  return profile;
}

/// From 0 to 1. What takes no time is done at once.
inline float FlightProgress(float elapsed, float seconds) { return elapsed >= seconds ? 1 : elapsed / seconds; }
