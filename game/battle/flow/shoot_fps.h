#pragma once

#include <vector>

#include "game/core/singleton.h"

/// Measures the frame rate of a battle in half-second periods.
class ShootFps : public Singleton<ShootFps> {
 public:
  static constexpr float fpsMeasurePeriod = 0.5f;

  void Begin();
  /// Call it once in each frame.
  void Sample();
  /// Stops, and returns the mean, or 0 when there is none.
  int End();

 private:
  std::vector<int> allFps;
  int m_FpsAccumulator = 0;
  float m_FpsNextPeriod = 0;
  int m_CurrentFps = 0;
  bool inited = false;
};
