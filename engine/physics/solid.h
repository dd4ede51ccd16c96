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

  /// Parts of one ragdoll pass through each other, and neither touch nor trigger each other.
  bool OfOneRagdollWith(const Participant& other) const { return ragdoll != 0 && ragdoll == other.ragdoll; }
};

/// A collider's shape at its world scale and pose.
///
/// What every step reads comes first: the first cache line holds most of what tells whether the collider changed, the
/// second the rest of it with the box and the shape, and the third what the contact reporter keeps. The library's large
/// body comes last, placed so that the pose in it fills a line of its own.
class alignas(64) Solid : public Participant {
 public:
  explicit Solid(Collider& collider);
  ~Solid() override;

  void Sync();
  Collider* ColliderAt(int) const override { return &collider; }
  /// The shape itself, or its hull.
  std::shared_ptr<btCollisionShape> ConvexShape();

  Collider& collider;

 private:
  Collider::Form form;
  uint32_t poseVersion = 0;

 public:
  /// Changes with the shape.
  int shapeVersion = 0;

 private:
  Vec3 center;

 public:
  /// Changes whenever the shape or the pose does.
  uint32_t version = 0;
  Bounds bounds;
  bool movedSinceStep = false;
  /// False while the body is surely out of the simulation's world, which only the preparation of colliders puts it in.
  bool mayBeInWorld = false;

 private:
  /// Compared whenever the pose has changed.
  Vec3 scale;

 public:
  /// Null until the first sync. The solid holds it, and so do the bodies that took it as a piece. It is always the
  /// shape of `body` too, as only `Reshape` gives that one, so that a test of the two read from here spares a line of
  /// each.
  btCollisionShape* shape = nullptr;

  /// What the contact reporter keeps: the leaf in its tree of boxes and the version placed there, the place among the
  /// colliders in this step, and the collider's body and whether the collider's object and its body's object have
  /// handlers, as of a version of the hierarchy's structure.
  struct Listing {
    btDbvtNode* leaf = nullptr;
    uint32_t version = 0;
    int order = 0;
    /// The step in which the leaf was last placed anew.
    uint64_t placedAt = 0;
    uint64_t heardAt = ~uint64_t{0};
    RigidBody* body = nullptr;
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

  alignas(64) std::shared_ptr<btCollisionShape> ownedShape;
  /// Up to the body's pose, which comes after its table of virtual functions.
  [[maybe_unused]] std::byte beforePose[64 - sizeof(ownedShape) - sizeof(void*)];

 public:
  /// Stands for the collider in queries, and in the simulation unless a dynamic body has taken its shape.
  btRigidBody body;
};

/// The part of a solid that every step reads, up to the body.
inline constexpr size_t kSolidHotBytes = 3 * 64;

/// Asks for the memory of the collider a few places ahead in `colliders`, and of its solid and of its object's pose
/// once the collider itself has come, so that a pass over colliders scattered through memory need not wait for each in
/// turn.
inline void FetchAhead(const std::vector<Collider*>& colliders, size_t at) {
  constexpr size_t kCollider = 12, kSolid = 6, kParts = 2;
  const auto fetch = [](const void* thing, size_t bytes) {
    for (size_t line = 0; line < bytes; line += 64) __builtin_prefetch(static_cast<const char*>(thing) + line);
  };
  if (at + kCollider < colliders.size()) fetch(colliders[at + kCollider], sizeof(Collider));
  if (at + kSolid < colliders.size()) {
    const Collider& collider = *colliders[at + kSolid];
    const std::span<const std::byte> pose = collider.Object().PoseMemory();
    fetch(pose.data(), pose.size());
    if (const Solid* solid = collider.LastSynced()) fetch(solid, kSolidHotBytes);
  }
  // Then what the solid points to: its shape, the pose in its body, and its leaf in the contact reporter's tree.
  if (at + kParts >= colliders.size()) return;
  if (const Solid* solid = colliders[at + kParts]->LastSynced()) {
    fetch(solid->shape, 64);
    fetch(&solid->body.getWorldTransform(), sizeof(btTransform));
    if (solid->listing.leaf) fetch(solid->listing.leaf, 64);
  }
}

inline bool Overlaps(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.z <= b.max.z && a.max.z >= b.min.z && a.min.y <= b.max.y &&
         a.max.y >= b.min.y;
}
Bounds BoundsOf(const btCollisionShape& shape, const btTransform& pose);
/// The stretch of a ray, whose direction is of unit length, that lies in or just around the box; none when the ray
/// passes it by. Only that stretch is cast against the shape, so a ray that misses the box misses the collider.
std::optional<Vec2> ClipRay(const Ray& ray, float maxDistance, const Bounds& bounds);

}  // namespace engine
