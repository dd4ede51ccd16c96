#pragma once

#include "game/targets/model/animation_player.h"

namespace engine {
class ClipPlayer;
class Collider;
class ObjectTemplate;
class RigidBody;
class SoundSource;
}  // namespace engine

/// A target that goes up in an explosion when it dies.
class BoomController : public AnimationPlayer {
 public:
  float death(Result sr, Shot data) override;

 private:
  ENGINE_COMPONENT(BoomController, partsOuterRoot, partsInnerRoot, splashSounds, defaultExplosionForce, effectPrefab,
                   effectAttach);

  void Explode();
  void PlayEffect();

  /// The whole model and the pieces; either may be left out.
  engine::Ref<engine::SceneObject> partsOuterRoot, partsInnerRoot;
  std::vector<engine::Ref<engine::SoundSource>> splashSounds;
  float defaultExplosionForce = 300;
  engine::Asset<engine::ObjectTemplate> effectPrefab;
  engine::Ref<engine::SceneObject> effectAttach;
  bool mHasExploded = false;
};

/// A target whose loose parts stop moving and tumble down when it is hit, or caught in a blast.
class ExplodSpreadEffect : public AnimationPlayer {
 public:
  float hit(Result sr, Shot data, int life, engine::Vec2 direction) override { return death(sr, data); }
  float death(Result sr, Shot data) override;
  bool SpreadsBlast() const override { return true; }

 private:
  ENGINE_COMPONENT(ExplodSpreadEffect, ExtraCollider, ExtraBody, Anims);

  void FallDownEffect();

  std::vector<engine::Ref<engine::Collider>> ExtraCollider;
  std::vector<engine::Ref<engine::RigidBody>> ExtraBody;
  std::vector<engine::Ref<engine::ClipPlayer>> Anims;
};
