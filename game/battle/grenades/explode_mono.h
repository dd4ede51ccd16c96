#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "game/battle/grenades/grenade_arc.h"

class TargetObject;
struct ShootResult;

/// The grenade of the first-person weapon. It goes off where it lands or touches anything, and scores by itself.
class ExplodeMono : public engine::Component, public engine::ContactHandler {
 public:
  /// Throws it, to land after `setpTime` seconds.
  void InitData(engine::Vec3 endPos, float setpTime);
  void Explode();
  /// The hit on the target's best zone within reach, or null.
  std::shared_ptr<ShootResult> GetNearestMaxScore(TargetObject& to) const;

  void OnContactBegin(const engine::Contact&) override;

 private:
  ENGINE_COMPONENT(ExplodeMono, explodeRadius, rigidbody, flightEffect);

  void OnFrame() override;

  float explodeRadius = 10;
  engine::Ref<engine::RigidBody> rigidbody;
  /// Shown from the throw on, if there is one.
  engine::Ref<engine::SceneObject> flightEffect;
  /// Only in flight.
  std::optional<GrenadeArc> arc;
};
