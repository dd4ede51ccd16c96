#pragma once

#include <string>

#include "engine/scene/object_template.h"

namespace engine {
class Animator;
}

class TargetObject;

/// Plays a room monster's named states, the effect that trails it while it walks, and its walking sound.
class MonsterAnimController : public engine::Component {
 public:
  enum class MonsterAnimType { Idle, Move, Attack, Death };

  static constexpr std::string_view Anim_name_idle = "Idle";
  static constexpr std::string_view Anim_name_walk = "Walk";
  static constexpr std::string_view Anim_name_death = "Death";
  /// A message that a zombie's attack clip sends when its bullet leaves.
  static constexpr std::string_view kEmitBulletMessage = "ZOMBIE_Emit_Bullet";

  /// Plays `name` from its start; the same again only with `replay`.
  void Play(const std::string& name, bool replay);
  void PlayIdle();
  /// False when there is no walk.
  bool PlayMove();
  void PlayAttack(const std::string& animName);
  void PlayDeath();
  void PlayMoveEffect(const std::string& skillEffect, engine::Ref<engine::SceneObject> effectAttach);
  void PlayAnimSound(const std::string& soundName);
  void StopMove();
  void PauseAction();
  void ResumeAction();
  bool MHasWalkAnim() const;

  // Called by the clips' events.
  void SkillSoundEvt(std::string soundName);
  void SkillEffectEvt(std::string effectName) {}
  void SkillAttackEvt() {}

  MonsterAnimType Type() const { return mCurType; }
  engine::Ref<engine::Animator> Animator() const { return mAnimator; }
  engine::Ref<TargetObject> Monster;

 private:
  ENGINE_COMPONENT(MonsterAnimController, mAnimator);

  void OnCreate() override;
  void OnDestroy() override;
  bool IsLiving() const;

  engine::Ref<engine::Animator> mAnimator;
  std::string mCurAnimName;
  MonsterAnimType mCurType = MonsterAnimType::Idle;
  engine::Ref<engine::SceneObject> mMoveEffect;
  engine::Asset<engine::ObjectTemplate> mEffectPrefab;
  std::string mMoveSoundName;
  float mPreSpeed = 1;
};
