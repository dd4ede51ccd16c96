/*
 * Answers geometric questions about one collider through a physics-library object that is built on
 * demand. Queries go through `Synced`, which brings that object up to date with the fields and
 * pose before its shape, bounds or transform are read. Enabling and disabling only enter or
 * withdraw the collider from the simulation, so queries work in either state. Shapes differ only
 * in the form they report.
 */
#include "engine/physics/collider.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"
#include "engine/physics/solid.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/registration.h"

namespace engine {

ENGINE_REGISTER(Collider);
ENGINE_REGISTER(BoxCollider);
ENGINE_REGISTER(SphereCollider);
ENGINE_REGISTER(CapsuleCollider);
ENGINE_REGISTER(CylinderCollider);
ENGINE_REGISTER(MeshCollider);

/// The stretch of the ray that lies in or just around the box. Casting only that keeps far hits precise.
std::optional<Vec2> ClipRay(const Ray& ray, float maxDistance, const Bounds& bounds) {
  // Widens the box so that a flat one, whose entry and exit would coincide, still leaves a stretch
  // to cast over.
  constexpr float kSlack = 0.05f;
  Vec2 span(0, maxDistance);
  for (int axis = 0; axis < 3; ++axis) {
    const float low = bounds.min[axis] - kSlack - ray.origin[axis];
    const float high = bounds.max[axis] + kSlack - ray.origin[axis];
    if (ray.direction[axis] == 0) {
      if (low > 0 || high < 0) return std::nullopt;
      continue;
    }
    // For a box from x = 2 to 3 and a ray from 0 along +x, this gives 1.95 to 3.05. The inner min
    // and max swap the two sides when the direction is negative.
    span.x = std::max(span.x, std::min(low / ray.direction[axis], high / ray.direction[axis]));
    span.y = std::min(span.y, std::max(low / ray.direction[axis], high / ray.direction[axis]));
  }
  return span.x < span.y ? std::optional(span) : std::nullopt;
}

Collider::Collider() = default;
Collider::~Collider() = default;

Solid& Collider::Synced() {
  if (!solid) solid.reset(new Solid(*this));
  solid->Sync();
  return *solid;
}

void Collider::OnEnable() { Simulation::Get().Add(*this); }

void Collider::OnDisable() {
  Simulation::Get().Remove(*this);
  // The solid outlives disabling, and one that was never built has nothing to withdraw.
  if (!solid) return;
  Simulation::Get().Withdraw(solid->body);
  Simulation::Get().Forget(*solid);
}

const Ref<RigidBody>& Collider::Body() const {
  return body.Get([&] { return Object().GetInParents<RigidBody>(); });
}

Bounds Collider::WorldBounds() { return Synced().bounds; }

Vec3 Collider::ClosestPoint(Vec3 point) {
  const Solid& synced = Synced();
  // GJK needs a convex shape, as does the cast below, so a triangle mesh answers with the nearest
  // point of its bounding box, which may lie off its surface.
  if (!synced.shape->isConvex()) return glm::clamp(point, synced.bounds.min, synced.bounds.max);
  const btSphereShape dot(0);
  btVoronoiSimplexSolver simplex;
  btGjkPairDetector detector(&dot, static_cast<const btConvexShape*>(synced.shape), &simplex, nullptr);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = ToBullet(point, Quat());
  input.m_transformB = synced.body.getWorldTransform();
  btPointCollector closest;
  detector.getClosestPoints(input, closest, nullptr);
  return closest.m_hasResult && closest.m_distance > 0 ? FromBullet(closest.m_pointInWorld) : point;
}

std::optional<Hit> Collider::Raycast(Ray ray, float maxDistance) {
  Solid& synced = Synced();
  ray.direction = Normalized(ray.direction);
  const auto span = ray.direction == Vec3() ? std::nullopt : ClipRay(ray, maxDistance, synced.bounds);
  if (!span) return std::nullopt;
  // A ray that starts inside a convex shape misses it. The exact comparison works because
  // `ClosestPoint` returns an inside point unchanged.
  if (span->x == 0 && synced.shape->isConvex() && ClosestPoint(ray.origin) == ray.origin) return std::nullopt;

  const btTransform from = ToBullet(ray.At(span->x), Quat());
  const btTransform to = ToBullet(ray.At(span->y), Quat());
  btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
  result.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  btCollisionWorld::rayTestSingle(from, to, &synced.body, synced.shape, synced.body.getWorldTransform(), result);
  if (!result.hasHit()) return std::nullopt;
  // The fraction covers only the clipped stretch: 0.045 of 1.95 to 3.05 is about 2 from the ray's
  // origin.
  return Hit{this, FromBullet(result.m_hitPointWorld), Normalized(FromBullet(result.m_hitNormalWorld)),
             Lerp(span->x, span->y, result.m_closestHitFraction)};
}

Collider::Form MeshCollider::LocalForm() const {
  return {.kind = convex ? Form::Kind::Hull : Form::Kind::Triangles, .mesh = mesh.Get()};
}

void MeshCollider::OnBound() {
  // A mesh set on the collider wins over the model's.
  if (const auto model = Get<ModelRenderer>(); model && !mesh) mesh = model->mesh;
}

void MeshCollider::Verify() {
  if (!mesh) throw ContentError("it has no mesh, and its object has no model");
}

}  // namespace engine
