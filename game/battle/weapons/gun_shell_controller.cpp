/*
 * Throws a spent case out of a weapon, lets it ring and removes it shortly after. Both
 * SpawnFromWeapon forms place a case at the outlet with a random rotation and hand an impulse to
 * Configure, which resets the body, pushes and spins it, and schedules its removal. The forms
 * differ in where the case comes from, and the pooled flag makes ReturnObjToPool send it back the
 * same way.
 */
#include "game/battle/weapons/gun_shell_controller.h"

#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "game/core/loading/object_pools.h"
#include "game/core/sound/sound_manager.h"

namespace {

using engine::Random;
using engine::Vec3;

constexpr float shelloutForce = 25;
constexpr float kForcePerImpulse = 45;

Vec3 RandomAngles() { return {Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f)}; }

// Gives about 0.42 to 0.69: 0.75 * 25 / 45 up to 1.25 * 25 / 45.
float RandomImpulse() { return Random::Range(0.75f, 1.25f) * shelloutForce / kForcePerImpulse; }

// Points along fixed axes, mainly x, and ignores which way the outlet faces.
Vec3 SidewaysImpulse() { return {RandomImpulse(), 0, Random::Range(-5.0f, 35.0f) / kForcePerImpulse}; }

}  // namespace

ENGINE_REGISTER(GunShellController);

void GunShellController::SpawnFromWeapon(const engine::SceneObject& shellOuter,
                                         const engine::ObjectTemplate& shellObj) {
  const auto spent = shellObj.Instantiate(shellOuter.Position(), engine::FromEuler(RandomAngles()));
  spent->Get<GunShellController>()->Configure(shellOuter.Forward() * RandomImpulse());
}

void GunShellController::SpawnFromWeapon(const engine::SceneObject& shellOuter, const engine::ObjectTemplate& shellObj,
                                         bool isDisorderly) {
  const auto spent =
      corvane::ObjectPools::GetObject(shellObj.Original(), shellOuter.Position(), engine::FromEuler(RandomAngles()))
          ->Get<GunShellController>();
  spent->pooled = true;
  spent->Configure(isDisorderly ? SidewaysImpulse() : shellOuter.Forward() * RandomImpulse());
}

void GunShellController::Configure(Vec3 outForce) {
  constexpr Vec3 kToss{0, 2.5f, 0};
  if (!shellRigi) return;
  // A body on a child object may have drifted from its parent in an earlier use. A body on this
  // object is left alone, as a reset would undo the spawn position.
  if (&shellRigi->Object() != &Object()) shellRigi->Object().ResetLocalPose();
  shellRigi->gravity = true;
  shellRigi->kinematic = false;
  shellRigi->maxAngularSpeed = Random::Range(26.0f, 38.0f);
  shellRigi->Unfreeze();
  // Setting both velocities overwrites what a reused body still had, so this must precede the
  // impulse and the torque that add to them.
  shellRigi->SetAngularVelocity(kToss);
  shellRigi->SetVelocity(kToss);
  shellRigi->AddForce(outForce, engine::ForceMode::Impulse);
  AddTorque(Random::Range(-0.25f, 0.4f));
  RemoveShell();
}

void GunShellController::AddTorque(float value) {
  // Flips the sign about half the time, so cases spin either way.
  const float strength = Random::Value() > 0.5f ? value : -value;
  shellRigi->AddTorque(shellRigi->Object().DirectionToWorld(RandomAngles() * strength));
}

void GunShellController::RemoveShell() {
  constexpr float kLifetime = 0.5f;
  constexpr float kFallSeconds = 0.2f;
  static constexpr std::string_view kRing = "casing_45mm";
  using Qel::Sound::SoundManager;
  engine::Tween::Delay(this, kLifetime, [this] { ReturnObjToPool(); });
  // Checked when the case is thrown, not 0.2 seconds later when the ring is due.
  if (!SoundManager::Instance().IsSoundOn() || SoundManager::Instance().IsPlaying(kRing)) return;
  engine::Tween::Delay(this, kFallSeconds, [] { SoundManager::Instance().Play(kRing); });
}

void GunShellController::ReturnObjToPool() {
  // The object may have been destroyed during the half second since the throw.
  if (!IsAlive()) return;
  if (pooled) {
    corvane::ObjectPools::Destroy(&Object());
  } else {
    Object().Destroy();
  }
}
