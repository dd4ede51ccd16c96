/*
 * Moves a grenade along a curve fixed at construction: each call to Carry works out the position
 * from the game time elapsed, so the caller polls it until it reports arrival.
 */
#include "game/battle/grenades/grenade_arc.h"

#include "engine/routine/time.h"
#include "engine/scene/component.h"
#include "game/battle/projectile/flight_profile.h"

namespace {

constexpr float mCheckDis = 0.5f;
/// That of the curve's control point, above y = 0.
constexpr float mFlyHeight = 10;

}  // namespace

// The curve only bends towards its control point: between two ends at y = 0 it peaks at 5, not at
// 10.
GrenadeArc::GrenadeArc(engine::Vec3 start, engine::Vec3 end, float seconds)
    : mBezier{start, {(start.x + end.x) / 2, mFlyHeight, (start.z + end.z) / 2}, end},
      mStartTime(engine::Time::Now()),
      mSetpTime(seconds) {}

bool GrenadeArc::Carry(engine::SceneObject& grenade) const {
  const engine::Vec3 point = mBezier.GetPointAtTime(FlightProgress(engine::Time::Now() - mStartTime, mSetpTime));
  grenade.SetPosition(point);
  return glm::distance(point, mBezier.p2) < mCheckDis;
}
