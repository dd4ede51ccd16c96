#pragma once

#include <vector>

#include "engine/base/math.h"

namespace Qel::Util {

/// Simple questions about this frame's touches. Points are screen pixels, with z 0.
class InputHelper {
 public:
  /// A touch still counts in the frame in which it ends.
  static int touchCount();
  static bool IsPress() { return touchCount() > 0; }
  /// Whether a touch began, or ended, in this frame.
  static bool IsPressed();
  static bool IsUped();
  static bool IsPressedBackButton();

  /// Of the first touch; zero without any.
  static engine::Vec3 TouchPos();
  static engine::Vec3 MousePos();
  /// The same as fractions of the screen.
  static engine::Vec3 TouchPos01();
  static engine::Vec3 MousePos01();
  static std::vector<engine::Vec3> TouchPosArray();

  /// A desktop does not tilt.
  static engine::Vec3 tilt() { return {}; }
  /// The real time over which the first touch's last move was measured; the frame's time without touches.
  static float TouchDeltaTime();
  /// The frame's time in units of that.
  static float TouchDeltaRev();
};

}  // namespace Qel::Util
