#pragma once

#include "game/targets/model/animation_player.h"

namespace engine {
class Collider;
}

/// A wooden bandit who loses the arm, the hand or the gun hand that is shot.
class FeituDropArmController : public AnimationPlayer {
 public:
  float hit(Result sr, Shot data, int life, engine::Vec2 direction) override;
  bool IsHitDropPart(engine::Ref<engine::Collider> collider) const;
  bool TakesNoMark(const ShootResult& hit) const override;

 private:
  using ColliderRef = engine::Ref<engine::Collider>;

  ENGINE_COMPONENT(FeituDropArmController, ExplosionForce, displayTime, dropLeftArmCol, dropLeftHandCol,
                   dropRightArmCol, dropRightHandCol, gunHitCol, leftArmPrefab, leftHandPrefab, rightArmPrefab,
                   rightHandPrefab);

  /// Hides the part, if it still shows, and throws the template of that name from its place.
  void DropPartOfBody(const std::string& name, engine::SceneObject& part) const;

  float ExplosionForce = 200;
  float displayTime = 2;
  ColliderRef dropLeftArmCol, dropLeftHandCol, dropRightArmCol, dropRightHandCol, gunHitCol;
  std::string leftArmPrefab, leftHandPrefab, rightArmPrefab, rightHandPrefab;
};
