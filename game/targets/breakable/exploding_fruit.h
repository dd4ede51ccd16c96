#pragma once

#include <optional>

#include "game/targets/model/animation_player.h"

namespace engine {
class Collider;
class RigidBody;
class SoundSource;
}  // namespace engine

/// A target with a skin ("Parts outer") that gives way to pieces ("Parts inner", and "Parts common", which show in both
/// states).
class BurstingTarget : public AnimationPlayer {
 public:
  /// Only once, until `Reset`. The vector's length replaces the usual force.
  void Explode(std::optional<engine::Vec3> forceVector = {});
  /// Makes it whole again.
  void Reset();

 protected:
  static constexpr float kSecondsOfDebris = 10;

  void OnCreate() override;
  void OnFirstFrame() override;
  /// Along a high arc, unless overridden.
  virtual void ThrowPiece(engine::SceneObject& piece, engine::Vec3 forceVector);

  engine::Ref<engine::SceneObject> splashEffect;
  bool hasExploded = false;

 private:
  struct Piece {
    engine::Ref<engine::SceneObject> object;
    engine::Vec3 position;
    engine::Quat rotation;
  };

  ENGINE_COMPONENT(BurstingTarget, defaultExplosionForce, splashEffect, extra_simple_c, AwakeSound);

  void Verify() override;
  void ShowWhole(bool whole);

  float defaultExplosionForce = 300;
  engine::Ref<engine::Collider> extra_simple_c;
  engine::Ref<engine::SoundSource> AwakeSound;
  std::vector<engine::Ref<engine::SoundSource>> splashSounds;
  std::vector<Piece> pieces;
};

/// A fruit that bursts when it is hit.
class ExplodingFruit : public BurstingTarget {
 public:
  float hit(Result sr, Shot data, int life, engine::Vec2 direction) override;
  float death(Result sr, Shot data) override;
  /// Drops it whole, when the figure that carries it dies.
  void FallDown();

 private:
  ENGINE_COMPONENT(ExplodingFruit, ExtraCollider, ExtraBody, goldCollison);

  void OnCreate() override;
  void ThrowPiece(engine::SceneObject& piece, engine::Vec3 forceVector) override;

  std::vector<engine::Ref<engine::Collider>> ExtraCollider;
  engine::Ref<engine::RigidBody> ExtraBody;
  engine::Ref<engine::SceneObject> goldCollison;
};

/// The piggy bank that holds a level's key.
class ExplodingKeyPig : public BurstingTarget {
 public:
  float hit(Result sr, Shot data, int life, engine::Vec2 direction) override { return kSecondsOfDebris; }
  float death(Result sr, Shot data) override;
  bool IsRollDroid() const override { return true; }

 private:
  ENGINE_COMPONENT(ExplodingKeyPig);
};
