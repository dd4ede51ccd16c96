/*
 * Counts the frames of a battle and averages them: each sampled frame adds the rate of the latest
 * closed period to a list, whose mean is the result.
 */
#include "game/battle/flow/shoot_fps.h"

#include <numeric>
#include <utility>

#include "engine/routine/time.h"

void ShootFps::Begin() {
  inited = true;
  allFps.clear();
  m_FpsAccumulator = m_CurrentFps = 0;
  m_FpsNextPeriod = static_cast<float>(engine::Time::Real()) + fpsMeasurePeriod;
}

void ShootFps::Sample() {
  if (!inited) return;
  ++m_FpsAccumulator;
  if (engine::Time::Real() > m_FpsNextPeriod) {
    // Scales the count to a second: 30 frames give 30 / 0.5 = 60.
    m_CurrentFps = static_cast<int>(static_cast<float>(std::exchange(m_FpsAccumulator, 0)) / fpsMeasurePeriod);
    m_FpsNextPeriod += fpsMeasurePeriod;
  }
  allFps.push_back(m_CurrentFps);
}

int ShootFps::End() {
  if (!std::exchange(inited, false) || allFps.empty()) return 0;
  return static_cast<int>(std::accumulate(allFps.begin(), allFps.end(), 0.0) / std::ssize(allFps) + 0.5);
}
