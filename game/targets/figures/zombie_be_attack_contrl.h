#pragma once

#include <array>
#include <vector>

#include "game/targets/model/animation_player.h"

namespace engine {
class Collider;
class Sound;
class SoundSource;
}  // namespace engine

/// A zombie that yells now and then, loses the limbs that are shot, and falls apart when it dies.
class ZombieBeAttackContrl : public AnimationPlayer {
 public:
  enum class ColliderTag { Head, ArmLeft, ArmRight, Chest, LegLeft, LegRight, Max };

  static constexpr std::string_view woodBreakSound = "enemy_explosion_01";

  float hit(Result sr, Shot data, int life, engine::Vec2 direction) override;
  float death(Result sr, Shot data) override;
  bool TakesNoMark(const ShootResult& hit) const override { return true; }

  /// The hits that take a limb off.
  int armAttackLimit() const;
  int legAttackLimit() const { return armAttackLimit(); }
  /// Counts a hit on the body part that it struck.
  void StaticAtkCount(Result sr);
  void SetAttackCount(ColliderTag colliderTag, engine::Collider& collider);
  void AttackedDropDown(engine::SceneObject& trans);

  /// Books the kill of a room's monster.
  void MonsterDeadByType(Result sr, Shot data);
  void PlayGoldFx();
  /// Only the sound of it.
  void Explode();
  void OtherExplode(float force);
  void PlayDeathEffect(float delayTime);
  void PlayYellSound();
  static void PlaySound(engine::Ref<engine::SoundSource> mAudio);
  void StopSoundOnDie();
  void CloseColliderOnDie();

  // A zombie neither heals nor carries a shield or a bomb.
  void TreatmentMyself(float addHp) {}
  void DestroyChildShield(int round) {}
  bool CheckBoomInHand(Shot data, int dropBoomID, bool boomKill) { return false; }

  /// A kill by a blast shows no damage text.
  bool hasBeenBoomKilled = false;

 private:
  ENGINE_COMPONENT(ZombieBeAttackContrl, partsOuterRoot, partsInnerRoot, splashSounds, explodeSound, attackedSound,
                   mAudioClips, zombieYell, defaultExplosionForce, deathFx, woodScale, timeLimit);

  void OnFirstFrame() override;
  void OnFrame() override;

  void CloseMonster();
  void FallApart();

  /// The whole body, and the pieces that replace it. Without pieces it breaks like wood.
  engine::Ref<engine::SceneObject> partsOuterRoot, partsInnerRoot;
  std::vector<engine::Ref<engine::SoundSource>> splashSounds;
  engine::Ref<engine::SoundSource> explodeSound, attackedSound, zombieYell;
  /// The yells.
  std::vector<engine::Asset<engine::Sound>> mAudioClips;
  float defaultExplosionForce = 300;
  engine::Ref<engine::SceneObject> deathFx;
  float woodScale = 1;
  /// Seconds between yells.
  float timeLimit = 5;

  bool useBreakEffect = false;
  std::array<int, static_cast<size_t>(ColliderTag::Max)> beAttackedCount{};
  float timer = 0;
};

/// Says which part of a zombie its object's collider is.
class ColliderInfo : public engine::Component {
 public:
  ZombieBeAttackContrl::ColliderTag mCollider = ZombieBeAttackContrl::ColliderTag::Head;

 private:
  ENGINE_COMPONENT(ColliderInfo, mCollider);
};

/// Turns the events of a zombie's clips into messages for its skills.
class ZombieAniEvent : public engine::Component {
 public:
  void OnLauchAttackSkill();
  void ZombieEmitBullet();
  void PlayAttackSound();

 private:
  ENGINE_COMPONENT(ZombieAniEvent, mAttackAudio);

  engine::Ref<engine::SoundSource> mAttackAudio;
};
