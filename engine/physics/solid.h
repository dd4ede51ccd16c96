#pragma once

#include "engine/physics/bullet.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_reporter.h"

struct btDbvtNode;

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
  ~Solid() override;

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
  /// Changes whenever the shape or the pose does.
  uint32_t version = 0;

  /// What the contact reporter keeps: the leaf in its tree of boxes and the version placed there, the place among the
  /// colliders in this step, and whether the collider's object and its body's object have handlers, as of a version of
  /// the hierarchy's structure.
  struct Listing {
    btDbvtNode* leaf = nullptr;
    uint32_t version = 0;
    /// The step in which the leaf was last placed anew.
    uint64_t placedAt = 0;
    int order = 0;
    uint64_t heardAt = ~uint64_t{0};
    Ears ears, bodyEars;
    /// What decides whether its pairs can be told at all, as it was in the last step.
    struct Kind {
      bool hears = false, trigger = false;
      int layer = -1;
      const RigidBody* body = nullptr;

      bool operator==(const Kind&) const = default;
    } kind;
  } listing;

 private:
  void Reshape();

  Collider::Form form;
  Vec3 scale, center;
  uint32_t poseVersion = 0;
};

inline bool Overlaps(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.z <= b.max.z && a.max.z >= b.min.z && a.min.y <= b.max.y &&
         a.max.y >= b.min.y;
}
Bounds BoundsOf(const btCollisionShape& shape, const btTransform& pose);
/// The stretch of a ray, whose direction is of unit length, that lies in or just around the box; none when the ray
/// passes it by. Only that stretch is cast against the shape, so a ray that misses the box misses the collider.
std::optional<Vec2> ClipRay(const Ray& ray, float maxDistance, const Bounds& bounds);

}  // namespace engine
