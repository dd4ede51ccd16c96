#include "engine/animation/clip_tracks.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

// A pose must come out the same whichever way its turns are put together, or a bone that should stand still creeps.
TEST(EulerTurns, PutTogetherTheSameTurnAsFromEulerWhicheverAxesChange) {
  const auto same = [](Quat a, Quat b) { return a.w == b.w && a.x == b.x && a.y == b.y && a.z == b.z; };
  const Vec3 given[] = {{0, 0, 0}, {-72, 94, 0}, {12.5f, 359.9f, -0.0f}, {90, 180, 270}};
  const Vec3 changes[] = {{33.3f, -7, 181}, {-0.0f, 1e-3f, 720}, {45, 45, 45}};
  for (const Vec3& fixed : given) {
    const EulerTurns turns(fixed);
    for (const Vec3& change : changes) {
      for (unsigned changed = 0; changed < 8; ++changed) {
        Vec3 degrees = fixed;
        for (int axis = 0; axis < 3; ++axis) {
          if (changed >> axis & 1) degrees[axis] = change[axis];
        }
        const Quat made = turns.With(degrees, changed), wanted = FromEuler(degrees);
        EXPECT_TRUE(same(made, wanted)) << "from " << fixed.x << ", " << fixed.y << ", " << fixed.z << " to "
                                        << degrees.x << ", " << degrees.y << ", " << degrees.z;
      }
    }
  }
}

}  // namespace
}  // namespace engine
