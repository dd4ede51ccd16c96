/*
 * Collects colliders, obstacles and links from the scene into a recipe, has it baked in the
 * background, and answers queries from the result. The mesh is made on demand if no job was
 * started, and thrown away when an obstacle or link comes or goes. Points from the mesh are then
 * set to the height of the real colliders, which the last gathering left in `ground`.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/base/background.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/scene/registration.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

constexpr int kRoundObstacleSides = 8;

// The surface enabled last.
Ref<NavSurface> current;

void AddTriangles(const Collider& collider, std::vector<Vec3>& triangles) {
  const Collider::Form form = collider.LocalForm();
  const auto add = [&](Vec3 local) { triangles.push_back(collider.Object().PointToWorld(collider.center + local)); };
  // Forms that are neither a mesh nor a box add no triangles.
  if (form.mesh) {
    for (const uint32_t index : form.mesh->indices) add(form.mesh->vertices[index].position);
  } else if (form.kind == Collider::Form::Kind::Box) {
    // The top and the four sides. A corner's bits say whether it is at the far end of x, y and z.
    for (const int corner :
         {2, 6, 7, 2, 7, 3, 0, 2, 3, 0, 3, 1, 5, 7, 6, 5, 6, 4, 4, 6, 2, 4, 2, 0, 1, 3, 7, 1, 7, 5}) {
      // Corner 6 is 110 in binary: near in x, far in y and z, which gives (-0.5, 0.5, 0.5) times
      // the size. The order of the corners makes the top face up, as the slope test in baking
      // needs.
      add((Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f) * form.size);
    }
  }
}

void InvalidateCurrent() {
  if (current) current->Invalidate();
}

}  // namespace

ENGINE_REGISTER(NavSurface);
ENGINE_REGISTER(NavObstacle);
ENGINE_REGISTER(NavLink);

NavSurface::NavSurface() = default;
NavSurface::~NavSurface() = default;

Ref<NavSurface> NavSurface::Current() { return current; }

void NavSurface::OnEnable() { current = this; }

// Baking takes milliseconds, and the first agent that asks may come in the busiest frame of a level's start.
void NavSurface::OnFirstFrame() {
  if (!mesh && !baking.valid()) BakeAhead();
}

void NavSurface::BakeAhead() {
  // `Gather` runs here, on the calling thread, while the capture is made; the job works on its own
  // copy of the data and touches no scene objects.
  baking = Background::Run([recipe = Gather()] { return std::make_unique<NavMesh>(recipe); });
}

void NavSurface::Invalidate() {
  // A surface that nothing has baked yet stays so, and obstacles enabled before then start no job.
  const bool wasBaked = mesh || baking.valid();
  mesh.reset();
  // What is being baked is of the old ground: the job goes on alone, and its mesh is thrown away. An obstacle often
  // comes in the frame that first asks, as a battle's rig does, so the new mesh is begun at once.
  baking = {};
  if (wasBaked && IsRunning()) BakeAhead();
}

const NavMesh& NavSurface::Baked() {
  // A job under way is waited for; without one, the mesh is baked on the spot.
  if (!mesh) mesh = baking.valid() ? baking.get() : std::make_unique<NavMesh>(Gather());
  return *mesh;
}

NavMeshRecipe NavSurface::Gather() {
  // `center` and `size` are taken as world coordinates, like the triangles, and do not follow the
  // object.
  NavMeshRecipe recipe{
      {}, {}, {center - size * 0.5f, center + size * 0.5f}, cellSize, agentRadius, agentHeight, stepHeight, maxSlope};
  ground = Object().GetAllInChildren<Collider>();
  std::erase_if(ground, [](const Ref<Collider>& collider) { return collider->trigger || !collider->IsEnabled(); });
  for (const Ref<Collider>& collider : ground) AddTriangles(*collider, recipe.triangles);
  for (const Ref<NavObstacle>& obstacle : Scenes::FindAll<NavObstacle>()) {
    if (obstacle->IsRunning()) recipe.holes.push_back(obstacle->Outline());
  }
  for (const Ref<NavLink>& link : Scenes::FindAll<NavLink>()) {
    if (link->IsRunning())
      recipe.links.push_back(
          {link->Object().Position(), link->Object().PointToWorld(link->end), link->radius, link->bothWays});
  }
  // A size of zero means fitting the bounds to the triangles, with an agent's height of room above
  // the highest one.
  if (size == Vec3() && !recipe.triangles.empty()) {
    recipe.bounds = {recipe.triangles.front(), recipe.triangles.front()};
    for (const Vec3& corner : recipe.triangles) recipe.bounds.Include(corner);
    recipe.bounds.max.y += agentHeight;
  }
  return recipe;
}

std::optional<Vec3> NavSurface::Nearest(Vec3 point, float maxDistance) {
  const std::optional<Vec3> nearest = Baked().Nearest(point, maxDistance);
  // The mesh is built from cells and only roughly follows the ground, so the height is taken from
  // the colliders.
  return nearest ? std::optional(Settle(*nearest)) : std::nullopt;
}

std::vector<Vec3> NavSurface::FindPath(Vec3 from, Vec3 to) { return FindLinkedPath(from, to).corners; }

NavPath NavSurface::FindLinkedPath(Vec3 from, Vec3 to) {
  NavPath path = Baked().FindLinkedPath(from, to);
  for (Vec3& corner : path.corners) corner = Settle(corner);
  return path;
}

Vec3 NavSurface::Settle(Vec3 point) {
  const Ray down{point + kUp * agentHeight, -kUp};
  // The ray starts one agent height above the point and so ends two below it: for a height of 2
  // and a point at y = 1, it runs from 3 down to -3. Without a hit the point keeps its height.
  float nearest = 3 * agentHeight;
  for (const Ref<Collider>& collider : ground) {
    const std::optional<Hit> hit = collider ? collider->Raycast(down, nearest) : std::nullopt;
    if (!hit) continue;
    // Shortening the ray at each hit lets a later collider count only if it is higher, so the
    // topmost ground wins whatever the order.
    nearest = hit->distance;
    point.y = hit->point.y;
  }
  return point;
}

std::vector<Vec3> NavObstacle::Outline() const {
  std::vector<Vec3> corners;
  if (size != Vec2()) {
    // The signs go round the rectangle; an order that crossed over would not give a convex
    // outline. A size of (4, 2) gives corners at x = ±2 and z = ±1.
    for (const Vec2& sign : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
      corners.push_back(Object().PointToWorld(Vec3(sign.x * size.x, 0, sign.y * size.y) * 0.5f));
    }
    return corners;
  }
  for (int side = 0; side < kRoundObstacleSides; ++side) {
    // Corners lie on the circle, 45 degrees apart, so the middle of each side is about 0.92 of the
    // radius from the centre.
    corners.push_back(Object().PointToWorld(AngleAxis(360.0f * side / kRoundObstacleSides, kUp) * kForward * radius));
  }
  return corners;
}

void NavObstacle::OnEnable() { InvalidateCurrent(); }
void NavLink::OnEnable() { InvalidateCurrent(); }
void NavLink::OnDisable() { InvalidateCurrent(); }
void NavObstacle::OnDisable() { InvalidateCurrent(); }

}  // namespace engine
