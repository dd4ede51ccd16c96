#pragma once

#include "game/targets/physics/physic_play_target.h"

namespace engine {
class SoundSource;
}

/// A brick, plank, ice block, drum or balloon in a stack. With a blast's power and range it explodes.
class PhysicPlayBreakCtrl : public PhysicPlayTarget {
 public:
  float death(Result sr, Shot data) override;
  /// Breaks it by a collision or a blast, with the pieces flying in that direction.
  void DeathTarget(engine::Vec3 direction);

  /// The speed above which a collision breaks it; 0 for never.
  float poundSpeed = 0;
  /// After falling this far, any contact breaks it; 0 for never.
  float fallOffHeight = 0;
  bool isGroundBreak = true;
  /// Running into it breaks nothing.
  bool isInsulator = false;
  float rollSoundTime = 0;

 private:
  ENGINE_COMPONENT(PhysicPlayBreakCtrl, explosionForce, explosionRandom, effect, mAudioSource, boomPower, boomRange,
                   poundSpeed, fallOffHeight, isGroundBreak, isInsulator, rollSoundTime);

  bool IsExplosive() const { return boomPower > 0 && boomRange > 0; }
  void DeathEffect() override;
  void OnCaughtInBlast(engine::Vec3 position, float range, float power) override;
  void Crushing(engine::Vec3 direction);
  engine::Vec3 PieceDirection(engine::Vec3 direction) const;
  void Detonate() const;

  /// The impulse that each piece gets, and how far their directions scatter.
  float explosionForce = 300;
  float explosionRandom = 0.5f;
  engine::Ref<engine::SceneObject> effect;
  engine::Ref<engine::SoundSource> mAudioSource;
  float boomPower = 0, boomRange = 0;
};

/// A bottle or can in a stack, which also breaks, and scores, when it falls to the ground.
class PhysicPlayBottleCtrl : public PhysicPlayTarget {
 public:
  PhysicPlayBottleCtrl() { displayTime = 8; }

  float death(Result sr, Shot data) override;
  void KilledByDropDown();

 private:
  ENGINE_COMPONENT(PhysicPlayBottleCtrl, isCanned, cannedRealExploreRate, cannedMinUp, cannedMaxUp, ExplosionForce,
                   dropForce, hitEffect, dropDownSound, shootSound, dropMass);

  void DeathEffect() override;
  void OnCaughtInBlast(engine::Vec3 position, float range, float power) override { ShatterInBlast(position, range); }
  void Crushing(const ShootResult* sr);
  engine::Vec3 PieceDirection(const ShootResult* sr) const;

  /// A can flies away from where it was hit.
  bool isCanned = false;
  float cannedRealExploreRate = 0.5f, cannedMinUp = 0.3f, cannedMaxUp = 0.5f;
  float ExplosionForce = 200, dropForce = 500, dropMass = 1;
  engine::Ref<engine::SceneObject> hitEffect;
  engine::Ref<engine::SoundSource> dropDownSound, shootSound;
  bool mIsOnGround = false;
};
