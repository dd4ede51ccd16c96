/*
 * Moves an object along a path of corners taken from the current surface, with acceleration,
 * braking and turning. `SetDestination` stores the corners in reverse, and each frame works out a
 * step length from the remaining distance and lets `Advance` use it up corner by corner. At a link
 * that the agent may not cross by itself, movement halts until the link is completed or the path
 * is replaced or cleared.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_surface.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"

namespace engine {
namespace {

constexpr float kWarpReach = 200;
constexpr float kOnMeshReach = 3;

Vec3 Level(Vec3 vector) { return {vector.x, 0, vector.z}; }

}  // namespace

ENGINE_REGISTER(NavAgent);

Vec3 NavAgent::Feet() const { return Object().Position() - kUp * baseOffset; }

void NavAgent::StandAt(Vec3 point) { Object().SetPosition(point + kUp * baseOffset); }

bool NavAgent::SetDestination(Vec3 point) {
  const Ref<NavSurface> surface = NavSurface::Current();
  NavPath path = surface ? surface->FindLinkedPath(Feet(), point) : NavPath();
  corners = std::move(path.corners);
  linkStarts = std::move(path.linkStarts);
  // Reversed so that the next corner is at the back, where it can be popped without moving the
  // others.
  std::ranges::reverse(corners);
  std::reverse(linkStarts.begin(), linkStarts.end());
  link.reset();
  pathPending = HasPath();
  return HasPath();
}

Vec3 NavAgent::Destination() const { return HasPath() ? corners.front() + kUp * baseOffset : Object().Position(); }

void NavAgent::ClearPath() {
  corners.clear();
  linkStarts.clear();
  link.reset();
  pathPending = false;
}

float NavAgent::RemainingDistance() const {
  float distance = 0;
  Vec3 from = Feet();
  for (auto corner = corners.rbegin(); corner != corners.rend(); ++corner) {
    // Each leg runs from the previous corner, which `exchange` hands back while storing this one.
    // Heights are left out, as they are in `Advance`.
    distance += glm::length(Level(*corner - std::exchange(from, *corner)));
  }
  return distance;
}

bool NavAgent::Warp(Vec3 point) {
  const Ref<NavSurface> surface = NavSurface::Current();
  const std::optional<Vec3> place = surface ? surface->Nearest(point, kWarpReach) : std::nullopt;
  // With no mesh within reach, the agent still goes to the point itself, and the result is false.
  StandAt(place.value_or(point));
  ClearPath();
  velocity = {};
  return place.has_value();
}

bool NavAgent::IsOnMesh() const {
  const Ref<NavSurface> surface = NavSurface::Current();
  return IsRunning() && surface && surface->Nearest(Feet(), kOnMeshReach);
}

void NavAgent::OnDisable() {
  ClearPath();
  velocity = {};
}

void NavAgent::CompleteOffMeshLink() {
  if (!link) return;
  // The link's end is still the next corner; at a distance of about zero, the next step passes
  // straight through it.
  StandAt(link->endPos);
  link.reset();
}

void NavAgent::OnFrame() {
  const float seconds = Time::Delta();
  if (seconds == 0) return;
  pathPending = false;
  if (link) {
    velocity = {};
    return;
  }
  const float toGo = std::max(RemainingDistance() - stoppingDistance, 0.0f);
  // The highest speed from which the agent can still brake in time. With acceleration 8 and 0.25
  // to go it is sqrt(2 * 8 * 0.25) = 2; with 1 to go it is 4, so a `speed` of 3.5 is the limit
  // there.
  const float brakingSpeed = std::sqrt(2 * acceleration * toGo);
  const float wanted = stopped ? 0 : std::min(speed, brakingSpeed);
  const float pace = MoveTowards(glm::length(velocity), wanted, acceleration * seconds);
  const float step = std::min(pace * seconds, toGo);
  // Also catches an agent without a path, whose distance to go is 0; `Advance` needs at least one
  // corner.
  if (step < 1e-5f) {
    velocity = {};
    return;
  }
  const Vec3 before = Feet();
  Advance(step);
  velocity = Normalized(Level(Feet() - before)) * pace;
  TurnAlong(velocity);
}

// The last corner stays, since it is the destination.
void NavAgent::Advance(float distance) {
  Vec3 feet = Feet();
  while (true) {
    const float toCorner = glm::length(Level(corners.back() - feet));
    if (toCorner > distance) {
      feet += Level(corners.back() - feet) * (distance / toCorner);
      break;
    }
    // What is left of the step carries on past the corner: a step of 0.5 with the corner 0.2 away
    // goes 0.3 along the next leg.
    distance -= toCorner;
    feet = corners.back();
    if (corners.size() == 1) break;
    const bool linkAhead = linkStarts.size() == corners.size() && linkStarts.back();
    corners.pop_back();
    if (linkStarts.size() > corners.size()) linkStarts.pop_back();
    if (linkAhead && !autoTraverseOffMeshLink) {
      link = OffMeshLinkData{feet, corners.back()};
      break;
    }
  }
  const Ref<NavSurface> surface = NavSurface::Current();
  StandAt(surface ? surface->Settle(feet) : feet);
}

void NavAgent::TurnAlong(Vec3 direction) {
  if (angularSpeed <= 0 || direction == Vec3()) return;
  Object().SetRotation(RotateTowards(Object().Rotation(), LookRotation(direction), angularSpeed * Time::Delta()));
}

}  // namespace engine
