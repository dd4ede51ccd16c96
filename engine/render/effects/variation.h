#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace engine {

class Data;
struct ReadContext;

/// A number that is drawn anew for each use. In content: `[low, high]`, or one number.
struct Between {
  void ReadFrom(const Data& data, const ReadContext& context);
  float Pick(RandomGenerator& random) const { return random.Range(low, high); }

  float low = 0, high = low;
};

/// The colour at a fraction of the way through evenly spaced ones; white when there are none.
Color ColourAlong(const std::vector<Color>& colours, float fraction);

}  // namespace engine
