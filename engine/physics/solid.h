#pragma once

#include "engine/physics/bullet.h"
#include "engine/physics/collider.h"

namespace engine {

/// What the simulation's objects point back to.
struct Participant {
  virtual ~Participant() = default;
  /// The collider behind a contact on that child shape.
  virtual Collider* ColliderAt(int childIndex) const = 0;

  int layer = 0;
  /// The id of the ragdoll that it is a part of, whose parts pass through each other; or 0.
  int ragdoll = 0;
};

/// A collider's shape at its world scale and pose.
class Solid : public Participant {
 public:
  explicit Solid(Collider& collider);

  void Sync();
  Collider* ColliderAt(int) const override { return &collider; }
  /// The shape itself, or its hull.
  std::shared_ptr<btCollisionShape> ConvexShape();

  Collider& collider;
  std::shared_ptr<btCollisionShape> shape;
  /// Stands for the collider in queries, and in the simulation unless a dynamic body has taken its shape.
  btRigidBody body;
  Bounds bounds;
  /// Changes with the shape.
  int shapeVersion = 0;
  bool movedSinceStep = false;

 private:
  void Reshape();

  Collider::Form form;
  Vec3 scale, center;
  uint32_t poseVersion = 0;
};

bool Overlaps(const Bounds& a, const Bounds& b);
Bounds BoundsOf(const btCollisionShape& shape, const btTransform& pose);

}  // namespace engine
