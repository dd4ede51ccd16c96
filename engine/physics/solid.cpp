/*
 * Keeps a Bullet body matched to one collider's form, scale and pose. `Sync` compares the collider
 * with what was last applied and returns early if nothing differs; otherwise it moves the body,
 * after `Reshape` has built a new shape if the form or scale changed. There is no shape until the
 * first `Sync`, so that has to come before anything that reads it.
 */
#include "engine/physics/solid.h"

#include "engine/physics/simulation.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

using Kind = Collider::Form::Kind;

constexpr float kSmallestExtent = 0.002f;
constexpr float kMargin = 0.01f;
constexpr float kScaleTolerance = 1e-4f;

struct TriangleSoup {
  TriangleSoup(const Mesh& mesh, Vec3 scale) {
    const auto corner = [&](size_t i) { return ToBullet(mesh.vertices[mesh.indices[i]].position * scale); };
    for (size_t i = 0; i < mesh.indices.size(); i += 3) triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
  }

  btTriangleMesh triangles;
};

// The soup is the first base so that its triangles exist before Bullet's constructor builds a tree
// over them, and outlive the shape that points to them.
struct TriangleShape : TriangleSoup, btBvhTriangleMeshShape {
  TriangleShape(const Mesh& mesh, Vec3 scale) : TriangleSoup(mesh, scale), btBvhTriangleMeshShape(&triangles, true) {}
};

template <class Shape, class... Args>
std::shared_ptr<btCollisionShape> Make(Args&&... args) {
  // Bullet's shapes have their own aligned `operator new`, which `std::make_shared` would bypass.
  return std::shared_ptr<Shape>(new Shape(std::forward<Args>(args)...));
}

std::shared_ptr<btCollisionShape> MakeHull(const Mesh& mesh, Vec3 scale) {
  std::shared_ptr<btConvexHullShape> hull(new btConvexHullShape());
  for (const MeshVertex& vertex : mesh.vertices) hull->addPoint(ToBullet(vertex.position * scale), false);
  hull->optimizeConvexHull();
  hull->setMargin(kSmallestExtent);
  // The points were added without updating the box, and the box includes the margin, so this comes
  // last.
  hull->recalcLocalAabb();
  return hull;
}

std::shared_ptr<btCollisionShape> MakeRound(const Collider::Form& form, Vec3 scale) {
  const int along = static_cast<int>(form.axis);
  const float radius =
      std::max(form.size.x * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]), kSmallestExtent);
  const float height = std::max(form.size.y * scale[along], kSmallestExtent);
  if (form.kind == Kind::Capsule) {
    // Bullet takes the length between the cap centres: with radius 0.5, height 2 leaves 1, and
    // height 0.8 leaves 0, which is a sphere.
    const float straight = std::max(height - 2 * radius, 0.0f);
    if (form.axis == Axis::X) return Make<btCapsuleShapeX>(radius, straight);
    return form.axis == Axis::Y ? Make<btCapsuleShape>(radius, straight) : Make<btCapsuleShapeZ>(radius, straight);
  }
  btVector3 half(radius, radius, radius);
  half[along] = height / 2;
  if (form.axis == Axis::X) return Make<btCylinderShapeX>(half);
  return form.axis == Axis::Y ? Make<btCylinderShape>(half) : Make<btCylinderShapeZ>(half);
}

std::shared_ptr<btCollisionShape> MakeShape(const Collider::Form& form, Vec3 signedScale) {
  const Vec3 scale = glm::abs(signedScale);
  const bool hasTriangles = form.mesh && !form.mesh->indices.empty();
  // Mesh shapes take the signed scale, so that a mirrored object gets a mirrored shape. A mesh
  // form without triangles falls through to the box.
  if (form.kind == Kind::Hull && hasTriangles) return MakeHull(*form.mesh, signedScale);
  if (form.kind == Kind::Triangles && hasTriangles) return Make<TriangleShape>(*form.mesh, signedScale);
  if (form.kind == Kind::Sphere) {
    return Make<btSphereShape>(std::max(form.size.x * std::max({scale.x, scale.y, scale.z}), kSmallestExtent));
  }
  const bool round = form.kind == Kind::Capsule || form.kind == Kind::Cylinder;
  auto shape = round ? MakeRound(form, scale)
                     : Make<btBoxShape>(ToBullet(glm::max(glm::abs(form.size) * scale * 0.5f, kSmallestExtent)));
  // The sphere has returned by now, as its margin is its radius and must not be capped.
  shape->setMargin(std::min(shape->getMargin(), kMargin));
  return shape;
}

}  // namespace

Solid::Solid(Collider& collider) : collider(collider), body(0, nullptr, nullptr) {
  // The simulation reads this `void*` back as a `Participant`, so it has to be stored as that
  // base.
  body.setUserPointer(static_cast<Participant*>(this));
  body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
}

Solid::~Solid() {
  if (listing.leaf) Simulation::Get().Forget(*this);
}

void Solid::Sync() {
  const SceneObject& object = collider.Object();
  const Collider::Form newForm = collider.LocalForm();
  // Written only when it changed, so that the line of a solid that stays as it was is only read.
  if (layer != object.Layer()) layer = object.Layer();
  if (shape && newForm == form && center == collider.center && poseVersion == object.PoseVersion()) return;

  const Vec3 newScale = object.WorldScale();
  // `scale` stays the one the shape was built at, so slow drift adds up: from 1, a uniform 1.00005
  // is let pass and 1.0002 rebuilds.
  if (!shape || newForm != form || glm::distance(newScale, scale) > kScaleTolerance) {
    form = newForm;
    scale = newScale;
    Reshape();
  }
  center = collider.center;
  poseVersion = object.PoseVersion();
  // Written in place: the setter also counts a revision that nothing looks at, on a line of the body's that a step
  // needs for nothing else.
  body.getWorldTransform() = ToBullet(object.PointToWorld(center), object.Rotation());
  bounds = BoundsOf(*shape, body.getWorldTransform());
  movedSinceStep = true;
  ++version;
}

void Solid::Reshape() {
  // Leaves the world first, so that no contact there still refers to the old shape.
  // `PrepareKinematic` enters the body again if it belongs there.
  Simulation::Get().Withdraw(body);
  ownedShape = MakeShape(form, scale);
  shape = ownedShape.get();
  body.setCollisionShape(shape);
  ++shapeVersion;
}

std::shared_ptr<btCollisionShape> Solid::ConvexShape() {
  // Only a triangle mesh is concave here, so `form.mesh` is set. Its hull is built anew on each
  // call; a convex shape is shared, and outlives a later `Reshape` while the caller holds it.
  return shape->isConvex() ? ownedShape : MakeHull(*form.mesh, scale);
}

Bounds BoundsOf(const btCollisionShape& shape, const btTransform& pose) {
  btVector3 min, max;
  shape.getAabb(pose, min, max);
  return {FromBullet(min), FromBullet(max)};
}

}  // namespace engine
