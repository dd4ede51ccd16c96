#include "engine/physics/motion.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"

namespace engine {
namespace {

constexpr float kLightestMass = 0.001f;

/// The library takes the share of velocity lost in a second.
float Damping(float drag) { return 1 - std::exp(-drag); }

struct FirstFixedHit : btCollisionWorld::ClosestRayResultCallback {
  FirstFixedHit(const btVector3& from, const btVector3& to, int layer)
      : ClosestRayResultCallback(from, to), layer(layer) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto& other = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return other.isStaticOrKinematicObject() &&
           Simulation::Get().LayersMeet(layer, static_cast<const Participant*>(other.getUserPointer())->layer);
  }

  int layer;
};

/// Apart by no more than the rounding of a pose that went through the object's hierarchy and back.
bool SamePose(const btTransform& a, const btTransform& b) {
  constexpr btScalar kShift = 1e-5f, kTurn = 1e-6f;
  const btQuaternion p = a.getRotation(), q = b.getRotation();
  const btScalar turn = std::min((p - q).length2(), (p + q).length2());
  return a.getOrigin().distance2(b.getOrigin()) <= kShift * kShift && turn <= kTurn * kTurn;
}

}  // namespace

Motion::Motion(RigidBody& owner) : owner(owner), body(1, nullptr, nullptr) {
  body.setUserPointer(static_cast<Participant*>(this));
  body.setFlags(BT_DISABLE_WORLD_GRAVITY);
  body.setSleepingThresholds(0.15f, 0.2f);
}

Collider* Motion::ColliderAt(int childIndex) const {
  if (pieces.empty()) return nullptr;
  return pieces[childIndex >= 0 && childIndex < std::ssize(pieces) ? childIndex : 0].collider.Get();
}

void Motion::CollectPieces(SceneObject& object, std::vector<Seen>& seen) {
  for (const auto& component : object.RawComponents()) {
    auto* collider = SceneObject::Cast<Collider>(component.get());
    if (collider && collider->IsRunning()) seen.push_back({collider, collider->trigger});
  }
  for (const auto& child : object.RawChildren()) {
    if (child->IsActive() && !child->FindComponent<RigidBody>()) CollectPieces(*child, seen);
  }
}

bool Motion::FindPieces(std::vector<Found>& found) {
  const uint64_t structure = SceneObject::StructureVersion(), colliders = Simulation::Get().ColliderChanges();
  const bool same =
      search.structure == structure && search.colliders == colliders &&
      std::ranges::all_of(search.seen, [](const Seen& seen) { return seen.collider->trigger == seen.trigger; });
  if (!same) {
    search.seen.clear();
    CollectPieces(owner.Object(), search.seen);
    search.structure = structure;
    search.colliders = colliders;
  }
  for (const Seen& seen : search.seen) {
    if (!seen.trigger) found.push_back({seen.collider, seen.collider->Synced().shapeVersion});
  }
  return !same;
}

void Motion::Prepare() {
  // Every dynamic body looks for its pieces in every step, mostly to find the same ones again.
  static thread_local std::vector<Found> present;
  present.clear();
  const bool searched = FindPieces(present);
  // The pieces are what the last preparation found. A search that was not made anew found the same colliders again,
  // none of which can have left the simulation meanwhile, as that would have made it anew; only their shapes are
  // compared then.
  const auto same = [&](const Found& found, const Piece& piece) {
    return (!searched || found.collider == piece.collider.Get()) && found.shapeVersion == piece.shapeVersion;
  };
  if (!compound || !std::ranges::equal(present, pieces, same)) {
    pieces.clear();
    for (const Found& found : present) pieces.push_back({found.collider, found.shapeVersion});
    Rebuild();
  }
  FollowObject();
  ApplySettings();
  Simulation::Get().Enter(body);
  owner.prepared = true;
}

void Motion::Rebuild() {
  Simulation::Get().Withdraw(body);
  const SceneObject& object = owner.Object();
  const btTransform toLocal = ToBullet(object.Position(), object.Rotation()).inverse();
  centerOfMass = {};
  for (const Piece& piece : pieces) {
    centerOfMass +=
        FromBullet(toLocal * ToBullet(piece.collider->WorldBounds().Center())) / static_cast<float>(pieces.size());
  }
  compound.reset(new btCompoundShape(false));
  shapes.clear();
  for (const Piece& piece : pieces) {
    Solid& solid = piece.collider->Synced();
    Simulation::Get().Withdraw(solid.body);
    btTransform pose = toLocal * solid.body.getWorldTransform();
    pose.getOrigin() -= ToBullet(centerOfMass);
    compound->addChildShape(pose, shapes.emplace_back(solid.ConvexShape()).get());
  }
  body.setCollisionShape(compound.get());
  poseVersion.reset();
  applied.reset();
  if (pieces.empty()) return;

  const Collider& first = *pieces.front().collider;
  layer = first.Object().Layer();
  body.setFriction(std::sqrt(first.friction));  // The library multiplies the two sides' values.
  body.setRestitution(first.bounciness);
  const Vec3 size = BoundsOf(*compound, btTransform::getIdentity()).Size();
  thickness = std::min({size.x, size.y, size.z});
}

void Motion::ApplySettings() {
  const Settings settings{owner.mass, owner.frozenPosition, owner.frozenRotation, owner.drag, owner.angularDrag};
  if (settings != applied) {
    const float mass = std::max(owner.mass, kLightestMass);
    btVector3 inertia(mass, mass, mass);
    if (!pieces.empty()) compound->calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
    body.setLinearFactor(ToBullet(1.0f - owner.frozenPosition));
    body.setAngularFactor(ToBullet(1.0f - owner.frozenRotation));
    body.setDamping(Damping(owner.drag), Damping(owner.angularDrag));
    applied = settings;
  }
  body.updateInertiaTensor();

  const btVector3 gravity = ToBullet(owner.gravity ? Simulation::Get().Gravity() : Vec3());
  if (gravity != body.getGravity()) body.activate();
  body.setGravity(gravity);
  const float spin = body.getAngularVelocity().length();
  if (spin > owner.maxAngularSpeed) body.setAngularVelocity(body.getAngularVelocity() * (owner.maxAngularSpeed / spin));
}

void Motion::Retire() {
  owner.prepared = false;
  Simulation::Get().Withdraw(body);
  owner.Halt();
  compound.reset();
  pieces.clear();
}

void Motion::FollowObject() {
  const SceneObject& object = owner.Object();
  // A limp bone is moved along with the bones above it, and must not take that for being put elsewhere.
  if (poseVersion && (ragdoll != 0 || *poseVersion == object.PoseVersion())) return;
  const btTransform pose = ToBullet(object.Position() + object.Rotation() * centerOfMass, object.Rotation());
  // An object set back where its body is, as a script that holds it in place does, wakes nothing.
  if (!poseVersion || !SamePose(pose, body.getCenterOfMassTransform())) {
    poseBeforeStep = pose;
    body.setCenterOfMassTransform(poseBeforeStep);
    body.activate();
  }
  NoteObjectPose();
}

void Motion::UndoTunnelling(const btCollisionWorld& world) {
  const btVector3 from = poseBeforeStep.getOrigin();
  const btVector3 to = body.getCenterOfMassPosition();
  if (pieces.empty() || from.distance(to) < thickness / 2) return;
  FirstFixedHit hit(from, to, layer);
  world.rayTest(from, to, hit);
  if (!hit.hasHit()) return;
  // Left just touching, so that the next step bounces it and reports the contact.
  body.setCenterOfMassTransform(
      btTransform(body.getOrientation(), hit.m_hitPointWorld + hit.m_hitNormalWorld * thickness * 0.45f));
}

void Motion::MoveObject(float fraction) {
  const btTransform& now = body.getWorldTransform();
  const Quat rotation = Slerp(FromBullet(poseBeforeStep.getRotation()), FromBullet(now.getRotation()), fraction);
  const Vec3 center = Lerp(FromBullet(poseBeforeStep.getOrigin()), FromBullet(now.getOrigin()), fraction);
  owner.Object().SetPosition(center - rotation * centerOfMass);
  owner.Object().SetRotation(rotation);
}

int Motion::Depth() {
  return depth.Get([&] {
    int found = 0;
    for (const SceneObject* above = owner.Object().Parent().Get(); above; above = above->Parent().Get()) ++found;
    return found;
  });
}

void Motion::NoteObjectPose() { poseVersion = owner.Object().PoseVersion(); }

Joint::Joint(Motion& parent, Motion& child, Quat rest, Vec2 twist, float swing) {
  const btTransform inChild = ToBullet(child.Origin(), Quat());
  btTransform inParent = parent.body.getWorldTransform().inverse() * child.body.getWorldTransform() * inChild;
  inParent.setRotation(ToBullet(rest));
  // The library measures the first body against the second, and lets the middle axis turn less than a right angle.
  constraint.reset(new btGeneric6DofSpring2Constraint(child.body, parent.body, inChild, inParent));
  swing = std::min(swing, 80.0f);
  constraint->setAngularLowerLimit(ToBullet(glm::radians(Vec3(std::min(twist.x, twist.y), -swing, -swing))));
  constraint->setAngularUpperLimit(ToBullet(glm::radians(Vec3(std::max(twist.x, twist.y), swing, swing))));
  Simulation::Get().Link(*constraint);
}

Joint::~Joint() { Simulation::Get().Unlink(*constraint); }

bool Joint::IsLinked() const { return constraint->isEnabled(); }

}  // namespace engine
