#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/tween.h"
#include "game/targets/animals/animal_types.h"
#include "game/targets/model/animation_player.h"

namespace engine {
class Animator;
}

class NormalBehavior;

/// Drives a ground animal's animator, decides between fight and flight, and plays its death.
///
/// A command's callback runs when the animator has got there, unless a later command comes first.
class NormalAnimatorController : public AnimationPlayer {
 public:
  using Callback = std::function<void()>;

  static constexpr std::string_view kLieDown = "AnimalLieDown";
  /// From this blend on, the animal counts as running.
  static constexpr float kRunning = 0.8f;

  /// Draws a `stateID` by weight; 0 when all weights are 0.
  static int RandomState(const std::vector<StateData>& array);

  float reaction() override;
  float hit(Result sr, Shot data, int life, engine::Vec2 direction) override;
  float death(Result sr, Shot data) override;

  void Idle();
  void Alert() { SetAniState(AniState::Alert); }
  void Move(float moveSpeed, Callback callback);
  void Attack(Callback callback);
  void Hit(float x, float y, Callback callback);
  void Death(Callback callback);
  void ResetAniState() { Write(kStanding, AniState::None); }
  void HitSupplementaryEvents();
  void RagdollHit() { RandomBehaviorState(); }
  void CrossFadeIdle();
  void CrossFadeMove();
  void PlayEffect();
  void StopEffect();
  void StopWorkCoro() { s_workCoro.Stop(); }

  AniState aniState() const { return s_aniState; }
  void SetAniState(AniState state);
  BehaviorType behaviorType() const { return s_behaviorType; }
  void SetBehaviorType(BehaviorType type);
  /// The gait's blend; negative while it stands.
  float moveSpeed() const { return s_moveSpeed; }
  void SetMoveMultiplier(float multiplier);

  void Verify() override;

  /// The animal that charged last. It may have died or given up since.
  static inline engine::Ref<NormalAnimatorController> attackingTarget;

  engine::Ref<engine::Animator> animator;
  engine::Ref<NormalBehavior> normalBehavior;
  float moveMultiplier = 1;
  /// The weights of the behaviour types that a provoked animal takes.
  std::vector<StateData> m_behaviorArray = StateData::NormalValue();

 protected:
  void OnFirstFrame() override { SetMoveMultiplier(moveMultiplier); }
  void OnDisable() override;

 private:
  ENGINE_COMPONENT(NormalAnimatorController, moveEffect, animator, normalBehavior, m_hasAlert, m_behaviorArray,
                   childStateArray_Normal, childStateArray_Alert, childStateArray_Captured, childStateArray_Attack,
                   m_deathMoveDis, m_deathMoveTime);

  static constexpr float kStanding = -1;

  void Write(float moveSpeed, AniState state, int childState = 0, engine::Vec2 hitDirection = {});
  void Stand(AniState state, const std::vector<StateData>& children) { Write(kStanding, state, RandomState(children)); }
  void EnterNormal();
  void EnterAlert();
  void EnterDeath();
  void RandomBehaviorState();
  void RaiseDust();

  void Await(std::function<bool()> condition, Callback callback);
  engine::Routine Awaiting(std::function<bool()> condition, Callback callback);
  void AwaitEndOf(std::string state, Callback callback);

  void RemoveCollider();
  void Collapse(const ShootResult& sr, bool wasRunning);
  void Sink();

  /// Shown while it patrols.
  engine::Ref<engine::SceneObject> moveEffect;
  /// Without an alert animation, a near miss makes it bolt.
  bool m_hasAlert = true;
  std::vector<StateData> childStateArray_Normal = StateData::NormalValue();
  std::vector<StateData> childStateArray_Alert = StateData::NormalValueOne();
  std::vector<StateData> childStateArray_Captured = StateData::NormalValue();
  std::vector<StateData> childStateArray_Attack = StateData::NormalValueOne();
  /// How far, and for how long, its body sinks.
  float m_deathMoveDis = 2, m_deathMoveTime = 2;

  AniState s_aniState = AniState::None;
  BehaviorType s_behaviorType = BehaviorType::Normal;
  float s_moveSpeed = kStanding;
  int s_deatchChildState = 0;
  engine::RoutineHandle s_workCoro;
  engine::Tween s_tweenHandle;
};
