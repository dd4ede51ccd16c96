/*
 * Drives an animal's animator as a state machine and answers through callbacks. Commands set a
 * state and then wait in a routine until the animator has got there; one wait is kept at a time,
 * so a new one replaces the last. The behavior type, which may be drawn at random, decides what
 * resting means. Death hands the body to its ragdoll or to a death clip, and both end in Sink,
 * which takes the object away.
 */
#include "game/targets/animals/normal_animator_controller.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/physics/ragdoll.h"
#include "engine/scene/registration.h"
#include "game/battle/records/shoot_data.h"
#include "game/data/tables/target_rows.h"
#include "game/targets/animals/animal_helpers.h"
#include "game/targets/animals/effect_handle_script.h"
#include "game/targets/animals/normal_behavior.h"
#include "game/targets/birds/landing_spot_controller.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"

using engine::Vec3;

namespace {

constexpr std::string_view kEmpty = "Idle.Empty";

}  // namespace

ENGINE_REGISTER(NormalAnimatorController);

void NormalAnimatorController::Verify() {
  if (!animator || !normalBehavior) throw engine::ContentError("it needs its `animator` and `normalBehavior`");
  animator->RequireParameters(
      {"State", "ChildState", "MoveSpeed", "MoveMultiplier", "HitHorizontal", "HitVertical", kLieDown});
  animator->RequireStates({kEmpty, "Move", "Attack.Attack01"});
  // With a ragdoll, hit() and death() use physics in place of these clips, so an animator may then
  // lack them.
  if (!normalBehavior->ragdoll) animator->RequireStates({"Hit", "Death01", "Death02"});
}

// Each entry is drawn in proportion to its weight. With weights 1 and 3, a draw of 0 gives the
// first entry and 1, 2 or 3 the second. An entry of weight 0 is never drawn, and an empty list
// gives 0.
int NormalAnimatorController::RandomState(const std::vector<StateData>& array) {
  int total = 0;
  for (const StateData& entry : array) total += entry.weight;
  int rest = engine::Random::Range(0, total);
  for (const StateData& entry : array) {
    if ((rest -= entry.weight) < 0) return entry.stateID;
  }
  return 0;
}

void NormalAnimatorController::OnDisable() {
  StopWorkCoro();
  s_tweenHandle.Cancel();
}

void NormalAnimatorController::SetMoveMultiplier(float multiplier) {
  moveMultiplier = multiplier;
  animator->SetFloat("MoveMultiplier", multiplier);
}

void NormalAnimatorController::Write(float moveSpeed, AniState state, int childState, engine::Vec2 hitDirection) {
  // Kept beyond this call: EnterDeath chooses its clip by this speed, and death() the direction
  // and force of the fall.
  s_moveSpeed = moveSpeed;
  if (moveSpeed > kRunning) RaiseDust();
  animator->SetFloat("MoveSpeed", moveSpeed);
  animator->SetFloat("HitHorizontal", hitDirection.x);
  animator->SetFloat("HitVertical", hitDirection.y);
  animator->SetFloat("MoveMultiplier", moveMultiplier);
  animator->SetInt("State", static_cast<int>(state));
  animator->SetInt("ChildState", childState);
}

void NormalAnimatorController::RaiseDust() {
  constexpr float kReach = 100;
  const NormalBehavior& animal = *normalBehavior;
  // The ray below starts at the first ragdoll bone, so an animal without a ragdoll raises no dust.
  if (animal.onRegion() == OnRegion::Water || !animal.ragdoll || !animal.effectHandleScript) return;
  const engine::Ray down{animal.ragdoll->bones.front().bone->Position(), -engine::kUp};
  // The mask keeps colliders on other layers from stopping the ray. With no ground within reach
  // there is no puff.
  if (const auto ground = engine::Physics::Raycast(down, kReach, engine::LayerMask::Only(AnimalLayers::kGround))) {
    animal.effectHandleScript->RunEffect(ground->point);
  }
}

void NormalAnimatorController::SetAniState(AniState state) {
  // The state is stored before it is entered, so calls made while entering already see it. Asking
  // for the current state changes nothing and leaves a pending wait alone, which is why finished
  // actions go back to None: the same action can then be entered again.
  if (std::exchange(s_aniState, state) == state) return;
  // A wait belongs to the state that began it. Left running, its callback could reset the state
  // entered now.
  StopWorkCoro();
  switch (state) {
    case AniState::Normal: return EnterNormal();
    case AniState::Alert: return EnterAlert();
    case AniState::Captured: return Stand(state, childStateArray_Captured);
    case AniState::Attack: return Stand(state, childStateArray_Attack);
    case AniState::Death: return EnterDeath();
    case AniState::None:
    case AniState::Move:
    // Move and Hit write their own parameters after this, since the speed and direction are known
    // only there.
    case AniState::Hit: return ResetAniState();
  }
}

void NormalAnimatorController::EnterNormal() {
  if (const auto spots = normalBehavior->GetLandingSpotCtrl(); spots && !normalBehavior->IsDead()) spots->LandAll();
  Stand(AniState::Normal, childStateArray_Normal);
}

void NormalAnimatorController::EnterAlert() {
  CrossFadeIdle();
  if (m_hasAlert) {
    Stand(AniState::Alert, childStateArray_Alert);
    normalBehavior->AlertAction();
  } else {
    // Without an alert the animal runs at once. The draw matters only while its type is Normal;
    // Idle also leads here for Attack and Escape, which stay as they are.
    RandomBehaviorState();
    normalBehavior->Run();
  }
}

void NormalAnimatorController::EnterDeath() {
  if (s_moveSpeed < 0) CrossFadeIdle();
  // At kRunning or above this selects Death01, below it Death02. Death() builds the name of the
  // state it waits for from the same number.
  s_deatchChildState = s_moveSpeed >= kRunning ? 1 : 2;
  Write(s_moveSpeed, AniState::Death, s_deatchChildState);
}

void NormalAnimatorController::SetBehaviorType(BehaviorType type) {
  // Repeating the current type does nothing, so an animal that is already fleeing keeps its escape
  // point.
  if (std::exchange(s_behaviorType, type) == type) return;
  if (type == BehaviorType::Escape || type == BehaviorType::Attack) normalBehavior->ResetEscPointData();
}

void NormalAnimatorController::RandomBehaviorState() {
  if (s_behaviorType != BehaviorType::Normal) return;
  // The ids in this array are BehaviorType numbers: 1 draws Attack and 2 draws Escape.
  auto type = static_cast<BehaviorType>(RandomState(m_behaviorArray));
  if (type == BehaviorType::Attack) {
    // While the recorded attacker is active and still attacking, a drawn Attack becomes Escape.
    // The record needs no release, because an attacker that is inactive or has changed its type no
    // longer blocks.
    if (attackingTarget && attackingTarget->Object().IsActive() &&
        attackingTarget->behaviorType() == BehaviorType::Attack) {
      type = BehaviorType::Escape;
    } else {
      attackingTarget = this;
    }
  }
  SetBehaviorType(type);
}

void NormalAnimatorController::Await(std::function<bool()> condition, Callback callback) {
  StopWorkCoro();
  s_workCoro = Start(Awaiting(std::move(condition), std::move(callback)));
}

engine::Routine NormalAnimatorController::Awaiting(std::function<bool()> condition, Callback callback) {
  co_await engine::Until(condition);
  // Cleared before the callback, which may change the state or begin a new wait. Clearing it
  // afterwards would lose the new handle, and leaving it set would let StopWorkCoro act on the
  // routine that is still running here.
  s_workCoro = nullptr;
  callback();
}

void NormalAnimatorController::AwaitEndOf(std::string state, Callback callback) {
  constexpr float kAlmostOver = 0.9f;
  // The time is that of the current state, so the name is checked first. If the animator never
  // reaches that state, the callback does not come.
  Await([this, state] { return animator->IsIn(state) && animator->CurrentState().normalizedTime >= kAlmostOver; },
        [this, callback] {
          // A dead animal keeps its last pose.
          if (s_aniState != AniState::Death) SetAniState(AniState::None);
          // Runs after the reset to None, so it can start the same action again, such as a second
          // Attack.
          callback();
        });
}

void NormalAnimatorController::Idle() {
  switch (s_behaviorType) {
    case BehaviorType::Normal: return SetAniState(AniState::Normal);
    case BehaviorType::Captured: return SetAniState(AniState::Captured);
    case BehaviorType::Attack:
    case BehaviorType::Escape: return SetAniState(AniState::Alert);
  }
}

void NormalAnimatorController::Move(float moveSpeed, Callback callback) {
  // The callback is dropped as well, so a caller must not count on it for a captured animal.
  if (s_behaviorType == BehaviorType::Captured) return;
  SetAniState(AniState::Move);
  // Also runs when the animal is already moving and SetAniState did nothing, so a new speed takes
  // effect without re-entering the state.
  Write(moveSpeed, AniState::Move);
  Await([this] { return animator->IsIn("Move") || animator->IsInTransition("Empty -> Move"); }, std::move(callback));
}

void NormalAnimatorController::Attack(Callback callback) {
  SetAniState(AniState::Attack);
  AwaitEndOf("Attack01", std::move(callback));
}

void NormalAnimatorController::Hit(float x, float y, Callback callback) {
  SetAniState(AniState::Hit);
  Write(kStanding, AniState::Hit, 0, {x, y});
  // Leaves whatever clip is playing, an earlier hit included, after State has been set to Hit.
  animator->Play(kEmpty);
  Await([this] { return animator->IsIn("Hit"); },
        [this, callback] {
          // This happens as the hit clip begins, not when it ends, and before the callback, which
          // therefore sees the newly drawn behavior.
          HitSupplementaryEvents();
          callback();
        });
}

void NormalAnimatorController::Death(Callback callback) {
  // Must come first: EnterDeath picks the child state from which the name below is made.
  SetAniState(AniState::Death);
  AwaitEndOf("Death0" + std::to_string(s_deatchChildState), std::move(callback));
}

void NormalAnimatorController::HitSupplementaryEvents() {
  RandomBehaviorState();
  SetAniState(AniState::None);
}

void NormalAnimatorController::CrossFadeIdle() {
  constexpr float kSeconds = 0.1f;
  animator->CrossFade(kEmpty, kSeconds);
}

void NormalAnimatorController::CrossFadeMove() {
  constexpr float kSeconds = 0.25f;
  animator->CrossFade("Move", kSeconds);
}

void NormalAnimatorController::PlayEffect() {
  if (moveEffect) moveEffect->SetActive(true);
}

void NormalAnimatorController::StopEffect() {
  if (moveEffect) moveEffect->SetActive(false);
}

float NormalAnimatorController::reaction() {
  Alert();
  return 0;
}

float NormalAnimatorController::hit(Result sr, Shot data, int life, engine::Vec2 direction) {
  if (normalBehavior->ragdoll) {
    // A ragdoll takes its push from the point and normal of the hit; `direction` serves only the
    // clips.
    normalBehavior->RagdollManagerHit(sr->hitRealPos, sr->hitNormal, targetObj->m_targetData->hitPower);
  } else {
    normalBehavior->Hit(direction);
  }
  return 0;
}

float NormalAnimatorController::death(Result sr, Shot data) {
  constexpr float kSecondsUntilGone = 10;
  normalBehavior->StopBehavior();
  // The agent is switched off before the body falls and sinks, as both move it without navigation.
  if (normalBehavior->navMeshAgent) normalBehavior->navMeshAgent->SetEnabled(false);
  normalBehavior->StopAudio();
  RemoveCollider();
  normalBehavior->ScareAll();
  if (normalBehavior->ragdoll) {
    // Needed here because this branch does not call SetAniState, which stops the wait in the other
    // one.
    StopWorkCoro();
    // At exactly kRunning the animal falls like a standing one, pushed by the shot.
    Collapse(*sr, s_moveSpeed > kRunning);
  } else {
    Death([this] { Sink(); });
  }
  targetObj->GetTargetMgr()->ShowNoNecessary(1, true);
  return kSecondsUntilGone;
}

void NormalAnimatorController::Collapse(const ShootResult& sr, bool wasRunning) {
  constexpr float kSwerve = 0.15f;
  const corvane::TargetDataDefine& row = *targetObj->m_targetData;
  Vec3 direction = sr.hitNormal;
  if (wasRunning) {
    // A runner falls the way it was heading, wherever it was hit. A swerve of 0.15 to the side
    // turns that by about 8.5 degrees at most.
    direction = Object().Forward() + Object().Right() * engine::Random::Range(-kSwerve, kSwerve);
  } else if (!targetObj->HoneyAttackDead) {
    direction += Object().Up() * row.deadGlobalDirY;
  }
  normalBehavior->RagdollManagerDeath(sr.hitRealPos, direction, row.deadPower,
                                      wasRunning ? row.runDeadGlobalPower : row.deadGlobalPower, [this] { Sink(); });
}

void NormalAnimatorController::RemoveCollider() {
  if (!targetObj->targetCtrl) return;
  std::erase_if(targetObj->targetCtrl->colliders, [](const corvane::TargetColliderEntity& zone) {
    // Zones with a score stay in the list with their colliders untouched; all others leave it,
    // including those without a collider.
    if (zone.score > 0) return false;
    if (!zone.collider) return true;
    engine::SceneObject& object = zone.collider->Object();
    // This zone leaves the list but stays active, because the trigger that alerts other animals
    // needs its collider.
    if (object.Layer() == AnimalLayers::kCarcass) {
      object.Add<DeathLaterTriggerScript>();
    } else {
      object.SetActive(false);
    }
    return true;
  });
}

void NormalAnimatorController::Sink() {
  // Set before the body moves: from now on LandOn refuses it, so passing through the ground does
  // not count as a landing.
  normalBehavior->startSink = true;
  s_tweenHandle.Cancel();
  // Measured from where the body lies now, straight down in the world however the animal is
  // turned.
  const Vec3 below = Object().Position() - engine::kUp * m_deathMoveDis;
  s_tweenHandle = engine::Tween::Move(&Object(), below, m_deathMoveTime).Then(this, [this] {
    Object().SetActive(false);
    if (targetObj) targetObj->RemoveMessenger();
  });
}
