#pragma once

#include "engine/asset/fields.h"

namespace engine {

/// A patch of ground, written `[x, z, radius]` or `[left, near, right, far]`.
struct Area {
  void ReadFrom(const Data& data, const ReadContext& context);
  /// Zero inside.
  float DistanceTo(Vec2 point) const;

  Vec2 low, high;
  float radius = 0;
};

/// Infinite when there are none.
float DistanceToNearest(const std::vector<Area>& areas, Vec2 point);

}  // namespace engine
