#include "engine/physics/simulation.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <cstring>

#include "engine/asset/fields.h"
#include "engine/asset/resources.h"
#include "engine/physics/motion.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/solid.h"
#include "engine/routine/time.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

constexpr std::string_view kSettingsKind = "physics";
constexpr int kSolverIterations = 16;

const btCollisionObject& ObjectOf(const btBroadphaseProxy* proxy) {
  return *static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

struct FirstOverlap : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& contact, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    if (!point && contact.getDistance() <= 0) point = FromBullet(contact.getPositionWorldOnB());
    return 0;
  }

  std::optional<Vec3> point;
};

/// A sphere, capsule or box without its margin, which rounds it: a point, a segment or a box, placed in the world.
struct Core {
  enum class Kind { Point, Segment, Box } kind;
  const btTransform* pose;
  /// From the centre to one end of a segment, or half the size of a box along the axes of its pose.
  btVector3 extent;
  btScalar margin;
};

std::optional<Core> CoreOf(const btCollisionShape& shape, const btTransform& pose) {
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: return Core{Core::Kind::Point, &pose, {0, 0, 0}, shape.getMargin()};
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      const btVector3 reach = pose.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
      return Core{Core::Kind::Segment, &pose, reach, shape.getMargin()};
    }
    case BOX_SHAPE_PROXYTYPE: {
      // A box thinner than its margin has no core of its own.
      const btVector3& half = static_cast<const btBoxShape&>(shape).getImplicitShapeDimensions();
      if (half.x() < 0 || half.y() < 0 || half.z() < 0) return std::nullopt;
      return Core{Core::Kind::Box, &pose, half, shape.getMargin()};
    }
    default: return std::nullopt;
  }
}

btScalar DistanceOf(const btVector3& point, const Core& core) {
  if (core.kind == Core::Kind::Box) {
    const btVector3 local = core.pose->invXform(point);
    btVector3 outside;
    for (int axis = 0; axis < 3; ++axis) {
      outside[axis] = std::max(std::abs(local[axis]) - core.extent[axis], btScalar(0));
    }
    return outside.length();
  }
  const btVector3 offset = point - core.pose->getOrigin();
  const btScalar length2 = core.extent.length2();
  const btScalar along = length2 > 0 ? std::clamp(offset.dot(core.extent) / length2, btScalar(-1), btScalar(1)) : 0;
  return (offset - core.extent * along).length();
}

/// The shortest distance between two segments, each given by its centre and the step from there to one end.
btScalar SegmentDistance(const btVector3& centre, const btVector3& half, const btVector3& otherCentre,
                         const btVector3& otherHalf) {
  const btVector3 start = centre - half, otherStart = otherCentre - otherHalf;
  const btVector3 along = half * 2, otherAlong = otherHalf * 2, apart = start - otherStart;
  const btScalar length2 = along.length2(), otherLength2 = otherAlong.length2();
  const btScalar cross = along.dot(otherAlong), toStart = along.dot(apart), toOtherStart = otherAlong.dot(apart);
  const btScalar denominator = length2 * otherLength2 - cross * cross;
  const auto held = [](btScalar value) { return std::clamp(value, btScalar(0), btScalar(1)); };
  // Where the first comes nearest the other's line, unless they are parallel; then where the other comes nearest that
  // point, and where the first comes nearest that one if it had to be held to the other's ends.
  btScalar s = 0, t = 0;
  if (otherLength2 == 0) {
    s = length2 > 0 ? held(-toStart / length2) : 0;
  } else {
    if (length2 > 0 && denominator > SIMD_EPSILON * length2 * otherLength2) {
      s = held((cross * toOtherStart - otherLength2 * toStart) / denominator);
    }
    t = (cross * s + toOtherStart) / otherLength2;
    if (t < 0 || t > 1) {
      t = held(t);
      s = length2 > 0 ? held((cross * t - toStart) / length2) : 0;
    }
  }
  return (start + along * s - otherStart - otherAlong * t).length();
}

/// A distance that a segment keeps from a box at least: the widest gap between their shadows on the box's axes and on
/// the axes square to the segment and to an edge of the box.
btScalar SegmentBoxGapAtLeast(const Core& segment, const Core& box) {
  const btVector3 centre = box.pose->invXform(segment.pose->getOrigin());
  const btVector3 half = box.pose->getBasis().transpose() * segment.extent;
  btScalar gap = 0;
  for (int axis = 0; axis < 3; ++axis) {
    gap = std::max(gap, std::abs(centre[axis]) - std::abs(half[axis]) - box.extent[axis]);
    btVector3 edge(0, 0, 0);
    edge[axis] = 1;
    const btVector3 square = half.cross(edge);
    const btScalar length = square.length();
    if (length < SIMD_EPSILON) continue;
    const btVector3 unit = square / length;
    const btScalar shadow =
        box.extent.x() * std::abs(unit.x()) + box.extent.y() * std::abs(unit.y()) + box.extent.z() * std::abs(unit.z());
    gap = std::max(gap, std::abs(centre.dot(unit)) - shadow);
  }
  return gap;
}

// Spheres, capsules and boxes are settled by the distance between their cores, unless that comes so close to what the
// margins reach that only the general search, which finds it to a ten-thousandth, can tell. Between a capsule and a box
// the distance is bounded from both sides, by the gap between their shadows and by the nearest of its ends and middle,
// and what those leave open goes to the general search, as does a pair of boxes. Against a large box only a clear gap
// is settled: from deep inside one the general search may report a gap, and it has the last word.
std::optional<bool> ClearOverlap(const Solid& a, const Solid& b) {
  constexpr btScalar kLargeBox = 20;
  auto one = CoreOf(*a.shape, a.body.getWorldTransform()), other = CoreOf(*b.shape, b.body.getWorldTransform());
  if (!one || !other) return std::nullopt;
  if (one->kind > other->kind) std::swap(one, other);
  if (one->kind == Core::Kind::Box) return std::nullopt;
  const btScalar reach = one->margin + other->margin;
  const btScalar doubt = 1e-3f * reach + 1e-4f;
  const bool large = other->kind == Core::Kind::Box && other->extent[other->extent.maxAxis()] > kLargeBox;
  const auto settle = [&](btScalar gap) -> std::optional<bool> {
    if (gap > doubt) return false;
    if (gap < -doubt && !large) return true;
    return std::nullopt;
  };
  const btVector3& centre = one->pose->getOrigin();
  if (one->kind == Core::Kind::Point) return settle(DistanceOf(centre, *other) - reach);
  if (other->kind == Core::Kind::Segment) {
    return settle(SegmentDistance(centre, one->extent, other->pose->getOrigin(), other->extent) - reach);
  }
  if (SegmentBoxGapAtLeast(*one, *other) - reach > doubt) return false;
  if (large) return std::nullopt;
  for (const btScalar end : {-1.0f, 0.0f, 1.0f}) {
    if (DistanceOf(centre + one->extent * end, *other) - reach < -doubt) return true;
  }
  return std::nullopt;
}

/// Whether a triangle of the mesh might come near the other shape. The library looks only at the triangles whose boxes
/// meet the other's box grown by the mesh's margin, so without one in a larger box there is no touch.
bool TrianglesNear(const btCollisionObject& mesh, const btCollisionObject& other) {
  struct Any : btTriangleCallback {
    void processTriangle(btVector3*, int, int) override { found = true; }
    bool found = false;
  } any;
  const auto& shape = static_cast<const btConcaveShape&>(*mesh.getCollisionShape());
  btVector3 min, max;
  other.getCollisionShape()->getAabb(mesh.getWorldTransform().inverseTimes(other.getWorldTransform()), min, max);
  const btScalar slack = 2 * shape.getMargin() + 0.05f;
  shape.processAllTriangles(&any, min - btVector3(slack, slack, slack), max + btVector3(slack, slack, slack));
  return any.found;
}

/// Whether the two have the same bits, so that writing one over the other would change nothing.
template <class T>
bool Same(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

/// Made by the first fixed step or the first body, whichever comes first.
Simulation* made = nullptr;

const FrameTask kStep(FrameStep::Physics, [] { Simulation::Get().Step(); });
// Until then there is nothing to move, and a frame that has no fixed step need not wait for the world to be made.
const FrameTask kInterpolate(FrameStep::Ragdolls, [] {
  if (made) made->Interpolate();
});
const ResourceKind kRegistered(kSettingsKind, [](const Data&) {
  Simulation::Get();
  return std::make_shared<Resource>();
});

}  // namespace

Simulation& Simulation::Get() {
  static auto& simulation = *(made = new Simulation);
  return simulation;
}

// The pools of touching pairs are laid out whole at the start: at their default size of 4096 each, some 4 MB. Pairs
// beyond a pool are allocated one by one, so smaller pools change nothing else.
btDefaultCollisionConstructionInfo Simulation::PoolSizes() {
  constexpr int kPooledPairs = 512;
  btDefaultCollisionConstructionInfo sizes;
  sizes.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
  sizes.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
  return sizes;
}

Simulation::Simulation() {
  const Data settings = Resources::Document(kSettingsKind, "Physics");
  settings.AllowKeys({"gravity", "ignore"});
  gravity = Read<Vec3>(settings["gravity"]);
  for (const auto& [first, second] : Read<std::vector<std::array<LayerMask, 2>>>(settings["ignore"])) {
    for (int layer = 0; layer < std::ssize(ignored); ++layer) {
      if (first.Has(layer)) ignored[layer] = ignored[layer] | second;
      if (second.Has(layer)) ignored[layer] = ignored[layer] | first;
    }
  }
  world.getPairCache()->setOverlapFilterCallback(this);
  world.getSolverInfo().m_numIterations = kSolverIterations;
  world.setForceUpdateAllAabbs(false);
}

// Each item knows its place in its list, so that leaving only empties that place.
template <class T>
void Simulation::Join(std::vector<T*>& list, T& item) {
  item.place = static_cast<int>(list.size());
  list.push_back(&item);
}

template <class T>
void Simulation::Leave(std::vector<T*>& list, T& item, bool& left) {
  if (item.place < 0) return;
  list[item.place] = nullptr;
  item.place = -1;
  left = true;
}

template <class T>
void Simulation::CloseGaps(std::vector<T*>& list, bool& left) {
  if (!std::exchange(left, false)) return;
  std::erase(list, nullptr);
  for (size_t i = 0; i < list.size(); ++i) list[i]->place = static_cast<int>(i);
}

void Simulation::Add(Collider& collider) {
  Join(colliders, collider);
  ++colliderChanges;
}

void Simulation::Remove(Collider& collider) {
  Leave(colliders, collider, collidersLeft);
  ++colliderChanges;
}

const std::vector<Collider*>& Simulation::Colliders() {
  CloseGaps(colliders, collidersLeft);
  return colliders;
}

void Simulation::Add(RigidBody& body) { Join(bodies, body); }

void Simulation::Remove(RigidBody& body) {
  Leave(bodies, body, bodiesLeft);
  std::erase(moving, &body);
}

void Simulation::Enter(btRigidBody& body) {
  if (body.isInWorld()) return;
  body.setInterpolationWorldTransform(body.getWorldTransform());
  world.addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  body.activate();
}

void Simulation::Withdraw(btRigidBody& body) {
  if (!body.isInWorld()) return;
  while (body.getNumConstraintRefs() > 0) Unlink(*body.getConstraintRef(0));
  world.removeRigidBody(&body);
  supportRemoved = true;
}

void Simulation::Link(btTypedConstraint& constraint) { world.addConstraint(&constraint, true); }

void Simulation::Unlink(btTypedConstraint& constraint) {
  if (constraint.isEnabled()) world.removeConstraint(&constraint);
  constraint.setEnabled(false);
}

bool Simulation::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  if (ObjectOf(a).isStaticOrKinematicObject() && ObjectOf(b).isStaticOrKinematicObject()) return false;
  const auto& first = *static_cast<const Participant*>(ObjectOf(a).getUserPointer());
  const auto& second = *static_cast<const Participant*>(ObjectOf(b).getUserPointer());
  return LayersMeet(first.layer, second.layer) && !first.OfOneRagdollWith(second);
}

std::optional<Vec3> Simulation::Touch(btCollisionObject& a, btCollisionObject& b) {
  FirstOverlap overlap;
  world.contactPairTest(&a, &b, overlap);
  return overlap.point;
}

bool Simulation::Overlap(Solid& solidA, Solid& solidB) {
  const btCollisionShape* first = solidA.shape;
  const btCollisionShape* second = solidB.shape;
  btRigidBody &a = solidA.body, &b = solidB.body;
  if (first->isConvex() && second->isConvex()) {
    if (const auto clear = ClearOverlap(solidA, solidB)) return *clear;
    // The cores are apart, or meet; they touch when the rounded margins around them close the gap.
    const auto* one = static_cast<const btConvexShape*>(first);
    const auto* other = static_cast<const btConvexShape*>(second);
    btGjkEpaSolver2::sResults result;
    const btVector3 guess = b.getWorldTransform().getOrigin() - a.getWorldTransform().getOrigin();
    if (btGjkEpaSolver2::Distance(one, a.getWorldTransform(), other, b.getWorldTransform(), guess, result)) {
      return result.distance <= one->getMargin() + other->getMargin();
    }
    if (result.status == btGjkEpaSolver2::sResults::Penetrating) return true;
  } else if (first->isConcave() != second->isConcave()) {
    if (!TrianglesNear(first->isConcave() ? a : b, first->isConcave() ? b : a)) return false;
  }
  return Touch(a, b).has_value();
}

void Simulation::Step() {
  ++steps;
  PrepareBodies();
  if (!moving.empty()) {
    PrepareColliders();
    for (RigidBody* body : moving) {
      Motion& motion = body->State();
      if (supportRemoved) motion.body.activate();
      motion.poseBeforeStep = motion.body.getWorldTransform();
      motion.velocityBeforeStep = FromBullet(motion.body.getLinearVelocity());
    }
    supportRemoved = false;
    world.stepSimulation(Time::kFixedStep, 0);
    for (RigidBody* body : moving) body->State().UndoTunnelling(world);
    MoveObjects(1);
  }
  reporting = true;
  reporter.Report(*this, dispatcher);
  reporting = false;
}

void Simulation::PrepareBodies() {
  moving.clear();
  CloseGaps(bodies, bodiesLeft);
  // Each body here is running, as it joins in `OnEnable` and leaves in `OnDisable`, so its component is not looked at.
  for (RigidBody* body : bodies) {
    if (body->MovesFreely()) {
      body->State().Prepare();
      moving.push_back(body);
    } else if (body->prepared && body->State().body.isInWorld()) {
      body->State().Retire();
    }
  }
  // Parents before their children. The order hardly ever changes, so each body is put in place from the front.
  depths.clear();
  for (RigidBody* body : moving) depths.push_back(body->State().Depth());
  for (size_t i = 1; i < moving.size(); ++i) {
    for (size_t j = i; j > 0 && depths[j - 1] > depths[j]; --j) {
      std::swap(depths[j - 1], depths[j]);
      std::swap(moving[j - 1], moving[j]);
    }
  }
}

// Colliders that no dynamic body has taken are kinematic: awake only while they move, so that what lies on them sleeps.
void Simulation::PrepareColliders() {
  for (Collider* collider : Colliders()) {
    // A trigger stays out of the world, and is brought up to date when its overlaps are looked for.
    if (collider->trigger) {
      if (Solid* solid = collider->LastSynced()) Withdraw(*solid);
      continue;
    }
    Solid& solid = collider->Synced();
    const Ref<RigidBody>& body = collider->Body();
    if (body && body->IsDynamic()) {
      Withdraw(solid);
      continue;
    }
    PrepareKinematic(*collider, solid);
  }
}

void Simulation::Withdraw(Solid& solid) {
  if (std::exchange(solid.mayBeInWorld, false)) Withdraw(solid.body);
}

// Most colliders stand still from step to step, and what is already so is not written again, so that the lines of
// their bodies are only read.
void Simulation::PrepareKinematic(const Collider& collider, Solid& solid) {
  const btVector3 still(0, 0, 0);
  btRigidBody& body = solid.body;
  const float friction = std::sqrt(collider.friction);
  if (!Same(body.getFriction(), friction)) body.setFriction(friction);
  if (!Same(body.getRestitution(), 1.0f)) body.setRestitution(1);
  Enter(body);
  solid.mayBeInWorld = true;
  const bool moved = std::exchange(solid.movedSinceStep, false);
  const int activation = moved ? DISABLE_DEACTIVATION : ISLAND_SLEEPING;
  if (body.getActivationState() != activation) body.forceActivationState(activation);
  if (moved) return;
  if (!Same(body.getLinearVelocity(), still)) body.setLinearVelocity(still);
  if (!Same(body.getAngularVelocity(), still)) body.setAngularVelocity(still);
}

void Simulation::Interpolate() {
  std::erase_if(moving, [](const RigidBody* body) { return !body->MovesFreely(); });
  for (RigidBody* body : moving) body->State().FollowObject();
  MoveObjects(Time::Now() / Time::kFixedStep - static_cast<float>(steps));
}

void Simulation::MoveObjects(float fraction) {
  for (RigidBody* body : moving) {
    if (body->State().body.isActive()) body->State().MoveObject(fraction);
  }
  for (RigidBody* body : moving) body->State().NoteObjectPose();
}

}  // namespace engine
