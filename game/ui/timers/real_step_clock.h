#pragma once

#include <utility>

#include "engine/routine/time.h"

namespace Ludra {

/// Measures the real time from one fixed step to the next.
class RealStepClock {
 public:
  /// The seconds since the last call.
  float Lap() { return static_cast<float>(engine::Time::Real() - std::exchange(lastLap, engine::Time::Real())); }

 private:
  double lastLap = engine::Time::Real();
};

}  // namespace Ludra
