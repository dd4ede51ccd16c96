#pragma once

#include "engine/physics/physics.h"
#include "game/targets/animals/animal_types.h"

class EffectHandleScript;

/// On a creature's body or foot: notices a dead body landing, and a living foot wading.
class CollisionFunctionScript : public engine::Component, public engine::ContactHandler {
 public:
  enum class BodyParts { body, foot };
  using OnRegion = ::OnRegion;

  /// The layer of a mask that has exactly one, else -1.
  static int IndexFromMask(int mask);

  void OnContactBegin(const engine::Contact& contact) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  OnRegion onRegion = OnRegion::None;

 private:
  ENGINE_COMPONENT(CollisionFunctionScript, bodyParts, effectHandleScript);

  void LandOn(const engine::Collider& other, engine::Vec3 point);
  engine::Vec3 PointNearest(const engine::Collider& other) const;

  BodyParts bodyParts = BodyParts::body;
  engine::Ref<EffectHandleScript> effectHandleScript;
};
