#pragma once

#include <optional>

#include "engine/base/math.h"

namespace engine {

class Camera;

/// Where flat things are seen from, so that they can turn to face it. By default, straight along z.
struct Viewpoint {
  static Viewpoint Of(const Camera* camera);

  /// The direction in which a point is seen.
  Vec3 Towards(Vec3 point) const { return eye ? Normalized(point - *eye) : forward; }
  /// The unit vector across a strip that runs through `point` in the direction `along`.
  Vec3 Across(Vec3 point, Vec3 along) const;

  Vec3 right = kRight, up = kUp, forward = kForward;
  /// None for a view without perspective.
  std::optional<Vec3> eye;
  /// How many of the view's pixels a unit spans, a unit in front of the eye; 0 when that is not known.
  float pixelsAUnitAway = 0;
  /// From the world to the view's clip space; none when not known.
  std::optional<Mat4> worldToClip;

  /// Whether any of the ball of `radius` round `middle` may lie within the view: what lies wholly outside it would
  /// only be clipped away, after its corners were worked out and sent. True when the view is not known.
  bool MayShow(Vec3 middle, float radius) const;
};

}  // namespace engine
