#pragma once

#include <array>

#include "engine/physics/bullet.h"
#include "engine/physics/contact_reporter.h"

namespace engine {

/// The one world in which bodies move. It does no work while no body is dynamic.
class Simulation : btOverlapFilterCallback {
 public:
  static Simulation& Get();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(RigidBody& body);
  void Remove(RigidBody& body);
  /// In the order in which they joined.
  const std::vector<Collider*>& Colliders();
  /// Changes whenever a collider joins or leaves, so that what was found among the running ones can be kept until then.
  uint64_t ColliderChanges() const { return colliderChanges; }
  /// For a collider that left: what was kept about its solid goes.
  void Forget(Solid& solid) { reporter.Forget(solid); }

  /// Both do nothing when there is nothing to do.
  void Enter(btRigidBody& body);
  void Withdraw(btRigidBody& body);
  void Link(btTypedConstraint& constraint);
  /// Also disables the constraint, by which its owner knows.
  void Unlink(btTypedConstraint& constraint);

  /// A point on `b` where the two overlap, whether or not they are in the world.
  std::optional<Vec3> Touch(btCollisionObject& a, btCollisionObject& b);
  /// Whether `Touch` would find a point between the solids' bodies, answered without working out how deep they meet
  /// when both are convex.
  bool Overlap(Solid& a, Solid& b);
  bool LayersMeet(int a, int b) const { return !ignored[a].Has(b); }
  Vec3 Gravity() const { return gravity; }
  bool IsReporting() const { return reporting; }

  void Step();
  /// Shows the bodies part of the way through the last step, so that they move smoothly at any frame rate.
  void Interpolate();

 private:
  Simulation();
  static btDefaultCollisionConstructionInfo PoolSizes();

  template <class T>
  static void Join(std::vector<T*>& list, T& item);
  template <class T>
  static void Leave(std::vector<T*>& list, T& item, bool& left);
  template <class T>
  static void CloseGaps(std::vector<T*>& list, bool& left);
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  void PrepareBodies();
  void PrepareColliders();
  void PrepareKinematic(const Collider& collider, Solid& solid);
  /// Takes the solid's body out of the world, looking at the body only when it may be in there.
  void Withdraw(Solid& solid);
  void MoveObjects(float fraction);

  btDefaultCollisionConfiguration configuration{PoolSizes()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

  /// Those that left are set to null, and the gaps closed when the list is next read, so that many leaving at once cost
  /// one pass.
  std::vector<Collider*> colliders;
  std::vector<RigidBody*> bodies;
  bool collidersLeft = false, bodiesLeft = false;
  uint64_t colliderChanges = 0;
  /// Those that took part in the last step, parents before their children. A body leaves this list in `Remove`, which
  /// its `OnDisable` calls before it can be destroyed, so that none is left here once its memory is released.
  std::vector<RigidBody*> moving;
  std::vector<int> depths;
  ContactReporter reporter;
  Vec3 gravity;
  std::array<LayerMask, 32> ignored;
  int steps = 0;
  bool supportRemoved = false;
  bool reporting = false;
};

}  // namespace engine
