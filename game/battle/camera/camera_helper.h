#pragma once

#include <vector>

#include "engine/base/math.h"

struct CameraHelper {
  /// The highest ground beneath the line between two points, or the curve through three. 0 for fewer points, and
  /// minus infinity where there is no ground.
  static float GetMaxHeight(const std::vector<engine::Vec3>& pos);
};
