#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/curve.h"
#include "game/targets/model/animation_player.h"

namespace engine {
class SoundSource;
}

/// What a skill bullet carries to the player.
struct SkillBulletObj {
  /// Whether the bullet has come within reach of the player, or gone past.
  bool AttackPlayer(const engine::SceneObject& bullet) const;
  int GetMaxDefence() const;

  int bulletDamage = 0;
  std::vector<int> bulletDefanceList;
  engine::Vec3 TargetPlayerPos{0};
};

/// A monster's thrown bullet: a target of its round that flies at the player on a curve, hurts the player when it gets
/// through, and breaks apart when it is shot down.
class SkillBulletController : public AnimationPlayer {
 public:
  float hit(Result sr, Shot data, int life, engine::Vec2 direction) override { return 0; }
  float death(Result sr, Shot data) override;
  bool TakesNoMark(const ShootResult&) const override { return true; }

  /// Sends the bullet from where it is to the player along a curve.
  void Throw(engine::Vec3 playerPos, int damage);
  /// Makes the bullet a defence of `father` instead: it circles the monster `radius` away from `startDegrees` on, and
  /// the monster takes no harm while one of its defences is left.
  void Guard(engine::Ref<TargetObject> father, float radius, float startDegrees, int defence);
  void FlyBullet(int damage) {}
  int Dead(int round, int gunDamage, int baseDamage) { return 0; }
  bool IsDefenceBullet() const { return BulletObj.GetMaxDefence() > 0; }
  void PlayFlySound();
  void HiddenBulletEffect(const std::string& soundName, const std::string& effectName, const std::string& attachName,
                          engine::Ref<engine::SceneObject> targetTrans);
  void PlayHitEffect(const std::string& skillEffect, engine::Ref<engine::SceneObject> effectAttach);
  void Explode(std::optional<engine::Vec3> forceVector = {});
  bool HasExploded() const { return mHasExploded; }

  SkillBulletObj BulletObj;
  /// Units a second along the curve.
  float flySpeed = 9;
  /// Degrees a second around the monster that it defends.
  float guardSpeed = 90;
  std::string hitEffect = "BulletSplat";

 private:
  ENGINE_COMPONENT(SkillBulletController, bulletStats, partsOuterRoot, partsInnerRoot, splashSounds, hitSounds,
                   flySounds, defaultExplosionForce, flySpeed, guardSpeed, hitEffect);

  void OnCreate() override;
  void OnFrame() override;
  void Arrive();
  void Circle();

  bool mBulletUpdate = false;
  std::vector<engine::Ref<engine::SceneObject>> bulletStats;
  engine::Ref<engine::SceneObject> partsOuterRoot, partsInnerRoot;
  std::vector<engine::Ref<engine::SoundSource>> splashSounds, hitSounds, flySounds;
  std::map<engine::SceneObject*, engine::Vec3> mOrigPositions;
  std::map<engine::SceneObject*, engine::Quat> mOrigRotations;
  float defaultExplosionForce = 300;
  bool mHasExploded = false;
  engine::Ref<engine::SceneObject> mTargetTrans;
  engine::Vec3 mStartPos{0}, mMidPos{0};
  float t = 0, start_time = 0, flySeconds = 1;
  bool mIsAutoDestroy = false;
  engine::Ref<TargetObject> guarded;
  float guardRadius = 0, guardDegrees = 0;
};
