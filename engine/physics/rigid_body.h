#pragma once

#include "engine/scene/component.h"

namespace engine {

class Motion;

enum class ForceMode {
  Force,  // Acts for one fixed step.
  Impulse,
  Acceleration,
  VelocityChange,
};

/// Lets the simulation move its object, shaped by the colliders at and below it. A kinematic body is moved by its
/// object instead, pushes others, and ignores forces.
class RigidBody : public Component {
  // What each step asks of every body, these and the two switches at the top of the fields below, lies on one cache
  // line beside the component's own pointer to its object.
  std::unique_ptr<Motion> motion;
  bool heldByRagdoll = false;
  /// Whether the body was prepared for a step since it last retired. Only such a body can be in the world, and the
  /// others are passed over without a look at their motion.
  bool prepared = false;

 public:
  RigidBody();
  ~RigidBody() override;

  /// Inside a contact handler this is the velocity with which the body arrived.
  Vec3 Velocity() const;
  float Speed() const { return glm::length(Velocity()); }
  void SetVelocity(Vec3 velocity);
  /// Radians a second.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);
  void Halt();
  bool IsAsleep() const;
  /// Stops the body where it is until it is pushed, given a velocity, moved by its object or touched by a moving body.
  void Sleep();

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddForceAt(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  /// Pushes away from `origin`, fading to nothing at `radius` (never, for 0). `lift` lowers the origin for the
  /// direction only.
  void AddExplosion(float force, Vec3 origin, float radius, float lift = 0, ForceMode mode = ForceMode::Force);
  void Unfreeze() { frozenPosition = frozenRotation = {}; }

  bool IsDynamic() const { return IsRunning() && MovesFreely(); }
  Motion& State() const { return *motion; }

  bool kinematic = false;
  bool gravity = true;
  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  float maxAngularSpeed = 7;
  /// 1 for each world axis along, or about, which it cannot move.
  Vec3 frozenPosition, frozenRotation;

 private:
  friend class Motion;
  friend class Ragdoll;
  friend class Simulation;

  ENGINE_COMPONENT(RigidBody, mass, drag, angularDrag, maxAngularSpeed, gravity, kinematic, frozenPosition,
                   frozenRotation);

  void OnEnable() override;
  void OnDisable() override;
  /// Whether the body is dynamic, once it is known to be running.
  bool MovesFreely() const { return !kinematic && !heldByRagdoll; }
  Vec3 AsImpulse(Vec3 force, ForceMode mode) const;

  /// Among the simulation's bodies, while it is running.
  int place = -1;
};

}  // namespace engine
