/*
 * Converts a field of view into a distance factor, where 50 degrees gives 1 and 25 about 2.1.
 */
#include "game/targets/quality/camera_move_controller.h"

#include <cmath>

float CameraMoveController::GetAspectFromFov(int destFov) {
  constexpr float kDistance = 20, kHalfHeightAtFifty = 9.326154f, kRadiansPerDegree = 0.017453292f;
  if (destFov == 0) return 1;
  return kHalfHeightAtFifty / (std::tan(static_cast<float>(destFov) * 0.5f * kRadiansPerDegree) * kDistance);
}
