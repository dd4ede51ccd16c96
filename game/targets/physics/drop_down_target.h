#pragma once

#include "engine/physics/physics.h"
#include "game/targets/breakable/chunked_target.h"

/// A hanging target. Shooting one lets the round's others fall, and each scores as it breaks on the ground.
class DropDownTarget : public ChunkedTarget, public engine::ContactHandler {
 public:
  float hit(Result sr, Shot data, int life, engine::Vec2 direction) override;
  float death(Result sr, Shot data) override;
  void OpenRigiAndDropDown();
  void OnContactBegin(const engine::Contact& contact) override;

 private:
  ENGINE_COMPONENT(DropDownTarget, damageTextTrans, displayTime, dropDownSound, dropForce, dropMass);

  void DropDown(const ShootData& data) const;
  void modifyDropInfo();
  void ScoreLanding(int zoneScore) const;

  engine::Ref<engine::SceneObject> damageTextTrans;
  float displayTime = 8;
  engine::Ref<engine::SoundSource> dropDownSound;
  float dropForce = 500;
  float dropMass = 1;
  bool mIsOnGround = false;
};

/// A target that breaks when it is hit or reaches the ground.
class DropDownController : public AnimationPlayer, public engine::ContactHandler {
 public:
  float hit(Result sr, Shot data, int life, engine::Vec2 direction) override { return death(sr, data); }
  float death(Result sr, Shot data) override;
  void OnContactBegin(const engine::Contact& contact) override;

 private:
  ENGINE_COMPONENT(DropDownController, partsOuterRoot, partsInnerRoot, explosionForce, dropDownSound, displayTime,
                   hidePartOuterAndChild);

  void Crushing();

  /// The whole model and the pieces.
  engine::Ref<engine::SceneObject> partsOuterRoot, partsInnerRoot;
  float explosionForce = 200;
  engine::Ref<engine::SoundSource> dropDownSound;
  float displayTime = 2;
  bool hidePartOuterAndChild = true;
  bool mIsOnGround = false;
};

/// Keeps its object turned as another one is.
class FollowRotation : public engine::Component {
 private:
  ENGINE_COMPONENT(FollowRotation, target);

  void OnFrame() override { Object().SetRotation(target->Rotation()); }

  engine::Ref<engine::SceneObject> target;
};
