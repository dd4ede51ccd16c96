/*
 * Maps a distance to a ratio with one of two stateless curves, which `getParam` hands out as
 * shared objects.
 */
#include "game/battle/aiming/aim_param_mgr.h"

#include "engine/base/math.h"
#include "engine/tween/ease.h"

float LinearAiming::getRadio(float minradio, float maxradio, float clamp, float radius, float distance) const {
  const float radii = distance / radius;
  if (radii < 1) return minradio;
  if (radii > clamp) return maxradio;
  // Avoids dividing by zero when `clamp` is 1.
  if (engine::Approximately(clamp, 1)) return 1;
  return engine::Lerp(minradio, maxradio, (radii - 1) / (clamp - 1));
}

float InOutCubicAiming::getRadio(float minradio, float maxradio, float clamp, float radius, float distance) const {
  // Rises from distance 0 on, not from the radius: with radius 10 and `clamp` 3, 7.5 gives a share
  // of 0.25, eased to 0.0625.
  const float share = engine::Clamp01(distance / (clamp * radius));
  return engine::Lerp(minradio, maxradio, engine::ApplyEase(engine::Ease::InOutCubic, share));
}

const IAiming& AimParamMgr::getParam(AimParamType type) {
  static const LinearAiming linear;
  static const InOutCubicAiming inOutCubic;
  if (type == AimParamType::Linear) return linear;
  return inOutCubic;
}
