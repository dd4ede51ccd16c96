/*
 * Answers rays, capsule sweeps and overlaps by going through the simulation's colliders one by
 * one. The filter comes first, then a cheap test of bounding boxes, and the exact test of shapes
 * only for what is left. A collider is brought up to date with `Synced` before its box or body is
 * read. Rays and sweeps sort their hits by distance, while overlaps come in the order of the
 * colliders.
 */
#include "engine/physics/physics.h"

#include "engine/physics/simulation.h"
#include "engine/physics/solid.h"

namespace engine {
namespace {

/// A capsule between two points, as an object that the library can test.
struct Probe {
  // The library's capsule stands along its own y axis and takes the distance between the centres,
  // without the half spheres: points 2 apart with radius 0.5 make it 3 long.
  Probe(Vec3 a, Vec3 b, float radius) : shape(radius, glm::distance(a, b)) {
    object.setCollisionShape(&shape);
    object.setWorldTransform(ToBullet((a + b) * 0.5f, FromToRotation(kUp, b - a)));
    bounds = BoundsOf(shape, object.getWorldTransform());
  }

  btCapsuleShape shape;
  // Keeps a pointer to the `shape` beside it, so a copied probe would still point into the first
  // one.
  btCollisionObject object;
  Bounds bounds;
};

template <class Visit>
void ForEachCollider(const QueryFilter& filter, Visit visit) {
  for (Collider* collider : Simulation::Get().Colliders()) {
    if (!collider->queryable || !filter.layers.Has(collider->Object().Layer())) continue;
    if (!collider->trigger || filter.triggers == Triggers::Include) visit(*collider);
  }
}

std::vector<Hit> NearestFirst(std::vector<Hit> hits) {
  // Equal distances, such as several sweep hits at 0, keep the order of the colliders.
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.distance < b.distance; });
  return hits;
}

}  // namespace

std::optional<Hit> Physics::Raycast(Ray ray, float maxDistance, QueryFilter filter) {
  const std::vector<Hit> hits = RaycastAll(ray, maxDistance, filter);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Hit> Physics::RaycastAll(Ray ray, float maxDistance, QueryFilter filter) {
  // The collider's own test begins with the same box test; making it here first spares the call for the many that the
  // ray passes by.
  const Ray unit{ray.origin, Normalized(ray.direction)};
  if (unit.direction == Vec3()) return {};
  std::vector<Hit> hits;
  ForEachCollider(filter, [&](Collider& collider) {
    if (!ClipRay(unit, maxDistance, collider.Synced().bounds)) return;
    if (const auto hit = collider.Raycast(ray, maxDistance)) hits.push_back(*hit);
  });
  return NearestFirst(std::move(hits));
}

std::vector<Hit> Physics::SweepCapsule(Vec3 a, Vec3 b, float radius, Vec3 direction, float maxDistance,
                                       QueryFilter filter) {
  direction = Normalized(direction);
  const Vec3 travel = direction * maxDistance;
  Probe probe(a, b, radius);
  // The box around start and end covers the whole straight way: x from -1 to 1 and a travel of 5
  // along x give -1 to 6.
  Bounds swept = probe.bounds;
  swept.Include(probe.bounds.min + travel);
  swept.Include(probe.bounds.max + travel);
  const btTransform from = probe.object.getWorldTransform();
  const btTransform to(from.getBasis(), from.getOrigin() + ToBullet(travel));

  std::vector<Hit> hits;
  ForEachCollider(filter, [&](Collider& collider) {
    Solid& solid = collider.Synced();
    if (!Overlaps(swept, solid.bounds)) return;
    // A collider that the capsule starts in is tested in place and gets distance 0 and a normal
    // against the travel. Returning then keeps it from being hit a second time by the sweep.
    if (Overlaps(probe.bounds, solid.bounds)) {
      if (const auto point = Simulation::Get().Touch(probe.object, solid.body)) {
        return hits.push_back({&collider, *point, -direction, 0});
      }
    }
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&probe.shape, from, to, &solid.body, solid.shape,
                                        solid.body.getWorldTransform(), result, 0);
    if (!result.hasHit()) return;
    // The library gives the share of the way: 0.25 of a `maxDistance` of 8 is a distance of 2.
    hits.push_back({&collider, FromBullet(result.m_hitPointWorld), Normalized(FromBullet(result.m_hitNormalWorld)),
                    result.m_closestHitFraction * maxDistance});
  });
  return NearestFirst(std::move(hits));
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
  return OverlapCapsule(center, center, radius, filter);
}

std::vector<Ref<Collider>> Physics::OverlapCapsule(Vec3 a, Vec3 b, float radius, QueryFilter filter) {
  Probe probe(a, b, radius);
  std::vector<Ref<Collider>> found;
  ForEachCollider(filter, [&](Collider& collider) {
    Solid& solid = collider.Synced();
    if (Overlaps(probe.bounds, solid.bounds) && Simulation::Get().Touch(probe.object, solid.body))
      found.emplace_back(&collider);
  });
  return found;
}

Vec3 Physics::Gravity() { return Simulation::Get().Gravity(); }

}  // namespace engine
