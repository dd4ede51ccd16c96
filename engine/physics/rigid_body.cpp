/*
 * Passes calls on a body to its Bullet counterpart in `motion`, and enlists the body with the
 * simulation while it is enabled. Forces of each mode become an impulse through `AsImpulse`, so
 * they change the velocity at once instead of gathering until the step. The force methods do
 * nothing unless the body is dynamic.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/motion.h"
#include "engine/physics/simulation.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"

namespace engine {

ENGINE_REGISTER(RigidBody);

RigidBody::RigidBody() : motion(new Motion(*this)) {}
RigidBody::~RigidBody() = default;

void RigidBody::OnEnable() { Simulation::Get().Add(*this); }

void RigidBody::OnDisable() {
  Simulation::Get().Remove(*this);
  motion->Retire();
}

Vec3 RigidBody::Velocity() const {
  if (!IsDynamic()) return {};
  // By the time contacts are reported the solver has changed Bullet's velocity; a ball that fell
  // at 5 and bounced still reads as falling at 5.
  return Simulation::Get().IsReporting() ? motion->velocityBeforeStep : FromBullet(motion->body.getLinearVelocity());
}

void RigidBody::SetVelocity(Vec3 velocity) {
  // Written along with Bullet's, so that a contact handler that sets the velocity reads its own
  // value back.
  motion->velocityBeforeStep = velocity;
  motion->body.setLinearVelocity(ToBullet(velocity));
  motion->body.activate();
}

Vec3 RigidBody::AngularVelocity() const { return IsDynamic() ? FromBullet(motion->body.getAngularVelocity()) : Vec3(); }

void RigidBody::SetAngularVelocity(Vec3 velocity) {
  motion->body.setAngularVelocity(ToBullet(velocity));
  motion->body.activate();
}

void RigidBody::Halt() {
  SetVelocity({});
  SetAngularVelocity({});
}

bool RigidBody::IsAsleep() const { return !IsDynamic() || !motion->body.isActive(); }

void RigidBody::Sleep() {
  if (!IsDynamic()) return;
  motion->velocityBeforeStep = {};
  motion->body.setLinearVelocity({0, 0, 0});
  motion->body.setAngularVelocity({0, 0, 0});
  motion->body.setActivationState(ISLAND_SLEEPING);
}

Vec3 RigidBody::AsImpulse(Vec3 force, ForceMode mode) const {
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) force *= Time::kFixedStep;
  // For mass 2 and a step of, say, 0.02, a value of 10 gives 0.2 as Force, 10 as Impulse, 0.4 as
  // Acceleration and 20 as VelocityChange.
  return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange ? force * mass : force;
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  if (!IsDynamic()) return;
  motion->Prepare();
  motion->body.applyCentralImpulse(ToBullet(AsImpulse(force, mode)));
  motion->body.activate();
}

void RigidBody::AddForceAt(Vec3 force, Vec3 point, ForceMode mode) {
  AddForce(force, mode);
  AddTorque(glm::cross(point - FromBullet(motion->body.getCenterOfMassPosition()), force), mode);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
  if (!IsDynamic()) return;
  motion->Prepare();
  motion->body.applyTorqueImpulse(ToBullet(AsImpulse(torque, mode)));
  motion->body.activate();
}

void RigidBody::AddExplosion(float force, Vec3 origin, float radius, float lift, ForceMode mode) {
  if (!IsDynamic()) return;
  motion->Prepare();
  const Vec3 center = FromBullet(motion->body.getCenterOfMassPosition());
  Collider* collider = motion->ColliderAt(0);
  const Vec3 nearest = collider ? collider->ClosestPoint(origin) : center;
  // With radius 4, a nearest point 3 away gives 0.25, and one 4 or more away gives 0.
  const float strength = radius > 0 ? 1 - Clamp01(glm::distance(origin, nearest) / radius) : 1;
  const Vec3 away = Normalized(center - origin + kUp * lift);
  if (strength > 0) AddForceAt((away == Vec3() ? kUp : away) * force * strength, nearest, mode);
}

}  // namespace engine
