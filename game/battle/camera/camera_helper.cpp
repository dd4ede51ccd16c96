/*
 * Samples the path at 50 points, casts a ray down from each and keeps the highest hit.
 */
#include "game/battle/camera/camera_helper.h"

#include <limits>

#include "engine/physics/physics.h"
#include "game/core/utils/geometry.h"

float CameraHelper::GetMaxHeight(const std::vector<engine::Vec3>& pos) {
  constexpr int kSamples = 50;
  constexpr float kAllTheWayDown = 100000;
  if (pos.size() < 2) return 0;
  float highest = -std::numeric_limits<float>::infinity();
  // Starting at 1 leaves out the end at share 0: pos[1] for a line, pos[0] for a curve.
  for (int i = 1; i <= kSamples; ++i) {
    const float share = static_cast<float>(i) / kSamples;
    const engine::Vec3 sample = pos.size() == 2 ? engine::Lerp(pos[1], pos[0], share)
                                                : Qel::Util::Bezier{pos[0], pos[1], pos[2]}.GetPointAtTime(share);
    // Ground above the sample is not met, as the ray only goes down.
    if (const auto hit = engine::Physics::Raycast({sample, -engine::kUp}, kAllTheWayDown)) {
      highest = std::max(highest, hit->point.y);
    }
  }
  return highest;
}
