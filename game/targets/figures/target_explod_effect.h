#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object_template.h"
#include "game/targets/figures/force_field.h"
#include "game/targets/model/animation_player.h"

namespace engine {
class Animator;
class Ragdoll;
class RigidBody;
class SoundSource;
}  // namespace engine

/// How a figure's base action repeats.
enum class ObstacleAnimType { Once, Loop, PingPong };
enum class ObstacleAnimState { none, idle, miss, congraute, low, high };

/// A human figure on a range. She cheers good shots, flinches under a force field when hit, and falls limp when killed.
class TargetExplodEffect : public AnimationPlayer {
 public:
  static constexpr std::string_view HIGH_ACTION = "highAction";
  static constexpr std::string_view LOW_ACTION = "lowAction";
  static constexpr std::string_view CONGRATULATE_ACTION = "congratulateAction";
  static constexpr std::string_view MISSING_ACTION = "missAction";

  bool PauseAnimation() override { return PauseAnimation(0); }
  bool PauseAnimation(float factor) override;
  bool IsAnimPause() const override;
  float hit(Result sr, Shot data, int life, engine::Vec2 direction) override;
  float death(Result sr, Shot data) override;
  float CongratulateAction() override;
  float CongratulateHighAction() override;
  float CongratulateClapAction() override;
  /// `aType` is an `ObstacleAnimType`.
  void SetTargetOverrideAnim(engine::Asset<engine::StateMachine> aoc, int aType) override;

  /// She swats at bees, and does not go back to her base action.
  void BeeAction();
  void PlayFireworksEffects();
  void OnChangeIdleState(bool isEnterIdle);

  engine::Ref<engine::SceneObject> head;
  /// Where bees gather on her.
  engine::Ref<engine::SceneObject> BeePos;
  bool IsForkTruck = false;
  bool IsDead = false;
  bool IsAttackedByBee = false;

 private:
  using Effect = engine::Asset<engine::ObjectTemplate>;

  ENGINE_COMPONENT(TargetExplodEffect, HitEffect, BreakEffect, DeadEffect, RootRigibody, UnderShield, MaterialShield,
                   SpeedOnOff, SpeedOffset, EffectZoffset, ShieldShowTime, RagdollMgr, TargetMountGroup, IsReborn,
                   bodyUp, bodyDown, bodyLeft, bodyRight, head, feet, BeePos, HappySounds, HitSound, DeathSound,
                   AnimMergeDuration, goKaleidoscope, handheldObjPoint, fireworksEffect);

  void Verify() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  engine::Animator& anim() const;
  void UpdateAnimation();
  void LoopBaseAction();
  void BounceBaseAction();
  void EndFinishedReaction();
  bool CanPlayCurAni(std::string_view stateName) const;
  /// Returns whether she did.
  bool Cheer(ObstacleAnimState cheer, std::string_view stateName, std::string_view trigger);
  void React(ObstacleAnimState reaction, std::string_view trigger);
  void PlayHitEffect(const Effect& effect, engine::Vec3 hitPos);
  void DropCarriedFruit();
  void GetUp();

  Effect HitEffect, BreakEffect, DeadEffect, fireworksEffect;
  engine::Ref<engine::RigidBody> RootRigibody;
  /// Its object also carries the animator.
  engine::Ref<engine::Ragdoll> RagdollMgr;
  std::vector<engine::Ref<engine::SceneObject>> UnderShield;
  engine::Asset<engine::Material> MaterialShield;
  float SpeedOnOff = 0.01f;
  engine::Vec4 SpeedOffset{0};
  float ShieldShowTime = 0.3f;
  /// How far towards the camera hit effects are placed.
  float EffectZoffset = 0.5f;
  /// Mounts for fruit that she carries.
  std::vector<engine::Ref<engine::SceneObject>> TargetMountGroup;
  /// Whether she gets up after a fall.
  bool IsReborn = false;
  /// The one that lies nearest to her head says how she gets up.
  engine::Ref<engine::SceneObject> bodyUp, bodyDown, bodyLeft, bodyRight;
  engine::Ref<engine::SceneObject> feet;
  std::vector<engine::Ref<engine::SoundSource>> HappySounds;
  engine::Ref<engine::SoundSource> HitSound, DeathSound;
  float AnimMergeDuration = 0.3f;
  /// What she holds during the high cheer, and what otherwise.
  engine::Ref<engine::SceneObject> goKaleidoscope, handheldObjPoint;

  ForceField forceField;
  engine::Asset<engine::StateMachine> overrideControl;
  ObstacleAnimType animType = ObstacleAnimType::Once;
  ObstacleAnimState state = ObstacleAnimState::idle;
  /// Whether reactions may interrupt the base action.
  bool canMergeAnim = true;
  /// -1 while the base action runs backwards.
  float originAnimSpeed = 1;
  bool IsAnimMerge = false;
  float AnimMergeDeltaTime = 0;
  std::string_view preTriger;
};
