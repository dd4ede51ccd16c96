#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/targets/model/target_types.h"

namespace engine {
class StateMachine;
}

class TargetObject;
struct ShootData;
struct ShootResult;

/// Base of every target behaviour: what a target does when it idles, is hit or dies. A float result is the seconds
/// that the reaction takes; a true one says that the behaviour has dealt with the request itself.
class AnimationPlayer : public engine::Component {
 public:
  using Result = const std::shared_ptr<ShootResult>&;
  using Shot = const std::shared_ptr<ShootData>&;

  float PlayAnimation(TargetObjAniState state, engine::Vec2 direction, Result sr, Shot data, int life);

  virtual bool StopAnimation() { return false; }
  virtual bool PauseAnimation() { return false; }
  /// Sets the speed; 0 pauses.
  virtual bool PauseAnimation(float factor) { return false; }
  virtual float idle() { return 0; }
  virtual float reaction() { return 0; }
  virtual float hit(Result sr, Shot data, int life, engine::Vec2 direction) { return 0; }
  /// A target that disappears does so after the time returned, and never if that is 0.
  virtual float death(Result sr, Shot data) { return 0; }
  virtual float move() { return 0; }
  virtual float attack() { return 0; }
  // How a figure takes a miss and a good shot.
  virtual float MissAction() { return 0; }
  virtual float CongratulateAction() { return 0; }
  virtual float CongratulateHighAction() { return 0; }
  virtual float CongratulateClapAction() { return 0; }
  virtual bool IsAnimPause() const { return false; }

  // What the target model must know of a few kinds of behaviour.
  /// A figure takes the clips that its row names.
  virtual void SetTargetOverrideAnim(engine::Asset<engine::StateMachine> controller, int number) {}
  /// Whether an oil drum's blast reaches it even though it is no real target.
  virtual bool SpreadsBlast() const { return false; }
  /// Whether the row's `Hit` clip plays as well as its own reaction.
  virtual bool PlaysHitClip() const { return false; }
  /// Whether its death is held against a hunt's conditions.
  virtual bool CountsAsKill() const { return true; }
  /// Whether it counts down, and so follows the round's pauses.
  virtual bool IsTimeBomb() const { return false; }
  /// Whether a grenade strikes even those of its zones that score nothing.
  virtual bool IsRollDroid() const { return false; }
  /// Whether the part that was hit breaks or falls at once, so that a projectile or its mark would hang in the air.
  virtual bool TakesNoMark(const ShootResult& hit) const { return false; }

  /// Set when the target is built, which is after `OnCreate`.
  engine::Ref<TargetObject> targetObj;

 private:
  ENGINE_COMPONENT(AnimationPlayer);
};
