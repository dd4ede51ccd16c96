#pragma once

/// Relates fields of view to distances.
struct CameraMoveController {
  /// How much farther something must stand to look as large as it does at 50 degrees. 1 for a field of 0.
  static float GetAspectFromFov(int destFov);
  static float GetRealFov(float distance) { return 100 / distance * 14; }
};
