#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace engine {

struct ContactPoint {
  Vec3 point;
  /// Points away from the other collider.
  Vec3 normal;
};

struct Contact {
  Ref<Collider> own, other;
  /// Empty when the other collider has no body.
  Ref<RigidBody> otherBody;
  /// The other's velocity less our own, as they met.
  Vec3 relativeVelocity;
  /// Never empty when a contact begins.
  std::vector<ContactPoint> points;
};

/// A component that derives publicly from this hears, after each fixed step, about the colliders on its object and
/// about those of the body on its object. A contact needs a dynamic body on one side; a trigger, any body on one side.
/// The parts of one ragdoll neither touch nor trigger each other.
class ContactHandler {
 public:
  virtual ~ContactHandler() = default;
  virtual void OnContactBegin(const Contact& contact) {}
  virtual void OnContactEnd(const Contact& contact) {}
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
};

enum class Triggers { Include, Ignore };

/// Which colliders a query sees.
struct QueryFilter {
  static constexpr int kIgnoreRaycastLayer = 2;

  QueryFilter(LayerMask layers = ~LayerMask::Only(kIgnoreRaycastLayer), Triggers triggers = Triggers::Include)
      : layers(layers), triggers(triggers) {}
  QueryFilter(Triggers triggers) : QueryFilter() { this->triggers = triggers; }

  LayerMask layers;
  Triggers triggers;
};

/// Queries over the enabled colliders, which see every change made before the call. A ray misses a convex collider that
/// it starts in; a sweep meets one that it starts in at distance 0. Directions need not be of unit length.
class Physics {
 public:
  static std::optional<Hit> Raycast(Ray ray, float maxDistance, QueryFilter filter = {});
  /// One hit for each collider, nearest first.
  static std::vector<Hit> RaycastAll(Ray ray, float maxDistance, QueryFilter filter = {});
  /// Moves the capsule whose half spheres are centred on `a` and `b` (a sphere, when they are equal).
  static std::vector<Hit> SweepCapsule(Vec3 a, Vec3 b, float radius, Vec3 direction, float maxDistance,
                                       QueryFilter filter = {});
  static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, QueryFilter filter = {});
  static std::vector<Ref<Collider>> OverlapCapsule(Vec3 a, Vec3 b, float radius, QueryFilter filter = {});

  /// Gravity, and the layers that pass through each other, are in content/physics.yaml.
  static Vec3 Gravity();
};

}  // namespace engine
