/*
 * Runs a figure's animator as a small state machine over a ragdoll. Shots and cheers pass through
 * React, which sets an animator trigger and a state; OnFrame then watches for the clip to end,
 * fades back to the base action, waits out the fade and returns to idle, where the base action
 * loops or bounces. A killing shot hands the body to the ragdoll, whose callbacks switch root
 * motion and choose the clip for getting up. Verify must have passed first, since the other
 * methods use the animator untested.
 */
#include "game/targets/figures/target_explod_effect.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/particles.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "game/battle/records/shoot_data.h"
#include "game/targets/breakable/debris.h"
#include "game/targets/breakable/exploding_fruit.h"

namespace {

constexpr std::string_view kBaseAction = "baseAction";
constexpr std::string_view kSpeed = "mSpeed";
// Returned by hit and death whatever the length of the clip that plays.
constexpr float kReactionSeconds = 10;
constexpr std::string_view kForklift = "Forklift";
/// Base actions that she cannot break off.
constexpr std::string_view kBusyClips[] = {
    "Walk", "turn", "Right_shift", "Left_shift", "jump", "Front_somersault", "Carry", "Prone_dive", kForklift};
// The order is the rank, highest first, and CanPlayCurAni depends on it.
constexpr std::string_view kCheersByRank[] = {TargetExplodEffect::HIGH_ACTION, TargetExplodEffect::CONGRATULATE_ACTION,
                                              TargetExplodEffect::LOW_ACTION};

}  // namespace

ENGINE_REGISTER(TargetExplodEffect);

void TargetExplodEffect::Verify() {
  // This test has to come before the first call of anim(), which dereferences both the ragdoll and
  // its animator.
  if (!RagdollMgr || !RagdollMgr->Object().Get<engine::Animator>()) {
    throw engine::ContentError("`RagdollMgr` must name a ragdoll with an animator");
  }
  anim().RequireParameters({kSpeed, "missTarget", "congratulate", "low", "high", "bee"});
  anim().RequireStates({kBaseAction, MISSING_ACTION, CONGRATULATE_ACTION, LOW_ACTION, HIGH_ACTION, "GetUpUp",
                        "GetUpDown", "GetUpLeft", "GetUpRight"});
}

engine::Animator& TargetExplodEffect::anim() const { return *RagdollMgr->Object().Get<engine::Animator>(); }

void TargetExplodEffect::OnFirstFrame() {
  RagdollMgr->getsUp = IsReborn;
  // Root motion stays off from the blow until the ragdoll reports that it has recovered; the clip
  // chosen by GetUp starts in between.
  RagdollMgr->struck.Add(this, [this] { anim().rootMotion = false; });
  RagdollMgr->recovering.Add(this, [this] { GetUp(); });
  RagdollMgr->recovered.Add(this, [this] { anim().rootMotion = true; });
}

void TargetExplodEffect::SetTargetOverrideAnim(engine::Asset<engine::StateMachine> aoc, int aType) {
  overrideControl = aoc;
  animType = static_cast<ObstacleAnimType>(aType);
  // A machine without a base is remembered but not handed to the animator, and OnFrame makes the
  // same test before it updates the animation. The asset itself must not be null.
  if (!aoc->Base()) return;
  anim().SetMachine(aoc);
  for (const auto& clip : aoc->Clips()) {
    if (std::ranges::count(kBusyClips, clip->name) == 0) continue;
    // The first busy clip settles the matter: it sets IsForkTruck, bars cheers and flinches, and
    // ends the search.
    IsForkTruck = clip->name == kForklift;
    canMergeAnim = false;
    break;
  }
}

bool TargetExplodEffect::PauseAnimation(float factor) {
  // Scaling originAnimSpeed keeps the direction of play: during a backward run at -1, a factor of
  // 0.5 gives -0.5, 0 pauses, and 1 restores -1.
  anim().SetFloat(kSpeed, originAnimSpeed * factor);
  return false;
}

bool TargetExplodEffect::IsAnimPause() const { return anim().GetFloat(kSpeed) == 0; }

void TargetExplodEffect::OnFrame() {
  // The shield goes on fading while she lies limp, whereas the animation logic below waits until
  // the ragdoll has left that state.
  forceField.Advance(engine::Time::Delta(), {SpeedOnOff, ShieldShowTime, SpeedOffset});
  const bool isLimp = RagdollMgr->CurrentState() == engine::Ragdoll::State::Limp;
  if (overrideControl && overrideControl->Base() && !isLimp) UpdateAnimation();
}

// A merge is waited out before anything else, so the base action is not restarted in the middle of
// its own fade-in. The state none matches no branch, which leaves the animator alone after
// BeeAction.
void TargetExplodEffect::UpdateAnimation() {
  if (IsAnimMerge) {
    AnimMergeDeltaTime += engine::Time::Delta();
    if (AnimMergeDeltaTime <= AnimMergeDuration) return;
    IsAnimMerge = false;
    state = ObstacleAnimState::idle;
  } else if (state == ObstacleAnimState::idle) {
    if (animType == ObstacleAnimType::Loop) LoopBaseAction();
    if (animType == ObstacleAnimType::PingPong) BounceBaseAction();
  } else if (state != ObstacleAnimState::none) {
    EndFinishedReaction();
  }
}

void TargetExplodEffect::LoopBaseAction() {
  constexpr float kFadeShare = 0.02f;
  const engine::StateInfo current = anim().CurrentState();
  if (current.normalizedTime < 1) return;
  if (current.Is(kBaseAction)) {
    anim().Play(kBaseAction);
    anim().Advance(0);
    originAnimSpeed = 1;
  } else if (current.Is(MISSING_ACTION) || std::ranges::count(kCheersByRank, current.name) > 0) {
    // The fade grows with the clip that is ending: a length of 5 gives 0.02 * 5 = 0.1.
    anim().CrossFade(kBaseAction, kFadeShare * current.length);
  }
}

// Turns the clip round once it has run past either end. Forwards, a time of 1.02 flips the speed
// to -1 and restarts at 1; backwards, a time of -0.01 flips it to 1 and restarts at 0. animInverse
// holds the direction from before the flip.
void TargetExplodEffect::BounceBaseAction() {
  const engine::StateInfo current = anim().CurrentState();
  const bool animInverse = originAnimSpeed < 0;
  if (!current.Is(kBaseAction) || (animInverse ? current.normalizedTime >= 0 : current.normalizedTime <= 1)) return;
  originAnimSpeed = -originAnimSpeed;
  anim().SetFloat(kSpeed, originAnimSpeed);
  anim().Play(kBaseAction, animInverse ? 0 : 1);
}

void TargetExplodEffect::EndFinishedReaction() {
  const engine::StateInfo current = anim().CurrentState();
  // The animator may still be in the base action just after a trigger was set, so that case means
  // waiting for the reaction to begin, not that it is over.
  if (current.Is(kBaseAction) || current.normalizedTime < 1 || anim().IsInTransition()) return;
  anim().CrossFade(kBaseAction, AnimMergeDuration);
  OnChangeIdleState(true);
  IsAnimMerge = true;
  AnimMergeDeltaTime = 0;
}

void TargetExplodEffect::OnChangeIdleState(bool isEnterIdle) {
  if (goKaleidoscope) goKaleidoscope->SetActive(!isEnterIdle);
  if (handheldObjPoint) handheldObjPoint->SetActive(isEnterIdle);
}

// Refuses a cheer while one of equal or higher rank is playing. For the low action all three are
// checked, so a running congratulation blocks it; for the high action the loop stops after the
// first, so a running low cheer does not.
bool TargetExplodEffect::CanPlayCurAni(std::string_view stateName) const {
  for (const std::string_view cheer : kCheersByRank) {
    if (anim().IsIn(cheer)) return false;
    if (cheer == stateName) break;
  }
  return true;
}

void TargetExplodEffect::React(ObstacleAnimState reaction, std::string_view trigger) {
  state = reaction;
  // Without this, a merge still under way would run out and set the state back to idle, and the
  // end of the new reaction would go unnoticed.
  IsAnimMerge = false;
  // Withdraws the previous trigger in case the animator has not used it yet, so that an old
  // reaction does not follow the new one.
  if (!preTriger.empty()) anim().ResetTrigger(preTriger);
  anim().SetTrigger(trigger);
  // This keeps a view and not a copy, so the text must outlive the call; the callers here pass
  // literals.
  preTriger = trigger;
}

bool TargetExplodEffect::Cheer(ObstacleAnimState cheer, std::string_view stateName, std::string_view trigger) {
  if (!CanPlayCurAni(stateName) || !canMergeAnim || IsDead || IsAttackedByBee) return false;
  React(cheer, trigger);
  Debris::PlayAny(HappySounds);
  return true;
}

float TargetExplodEffect::CongratulateHighAction() {
  // The held objects are swapped only if the cheer was accepted. EndFinishedReaction swaps them
  // back.
  if (Cheer(ObstacleAnimState::high, HIGH_ACTION, "high")) OnChangeIdleState(false);
  return 0;
}

float TargetExplodEffect::CongratulateAction() {
  Cheer(ObstacleAnimState::congraute, CONGRATULATE_ACTION, "congratulate");
  return 0;
}

float TargetExplodEffect::CongratulateClapAction() {
  Cheer(ObstacleAnimState::low, LOW_ACTION, "low");
  return 0;
}

// Goes straight to React, so neither a busy base action nor a running cheer holds it back.
void TargetExplodEffect::BeeAction() { React(ObstacleAnimState::none, "bee"); }

// With life left she gets the shield, and with a shot result also an effect: BreakEffect at
// exactly 1 life, HitEffect above that. With no life left, a shot result is needed to go on to the
// flinch. A figure with a busy base action skips the flinch but still reports the full reaction
// time.
float TargetExplodEffect::hit(Result sr, Shot data, int life, engine::Vec2 direction) {
  if (life > 0) {
    if (MaterialShield) forceField.Raise(UnderShield, *MaterialShield);
    if (sr) PlayHitEffect(life == 1 ? BreakEffect : HitEffect, sr->hitRealPos);
  } else if (!sr) {
    return 0;
  }
  if (canMergeAnim) {
    React(ObstacleAnimState::miss, "missTarget");
    Debris::Play(HitSound);
  }
  return kReactionSeconds;
}

void TargetExplodEffect::PlayHitEffect(const Effect& effect, engine::Vec3 hitPos) {
  const auto instance = effect ? effect->Instantiate(&Object()) : nullptr;
  if (!instance) return;
  instance->SetPosition(hitPos - engine::kForward * EffectZoffset);
  instance->SetEuler({});
  // PlayAll's result serves as the delay, so the instance lasts as long as its particles are
  // reported to run.
  instance->Destroy(engine::Particles::PlayAll(*instance));
}

float TargetExplodEffect::death(Result sr, Shot data) {
  constexpr float kHitForce = 100;
  // Without a shot result nothing happens at all: she does not fall, and IsDead stays unset.
  if (!sr) return 0;
  Debris::Play(DeathSound);
  PlayHitEffect(DeadEffect, sr->hitRealPos);
  if (RootRigibody) RootRigibody->Unfreeze();
  // A missing collider, or one for which PartOf gives a negative index, counts as part 0.
  const int part = sr->hitCollider ? std::max(RagdollMgr->PartOf(*sr->hitCollider), 0) : 0;
  RagdollMgr->Fall(part, sr->hitNormal * kHitForce);
  DropCarriedFruit();
  IsDead = true;
  return kReactionSeconds;
}

void TargetExplodEffect::DropCarriedFruit() {
  for (const auto& mount : TargetMountGroup) {
    for (const auto& carried : mount->Children()) {
      const auto fruit = carried->GetInChildren<ExplodingFruit>();
      if (!fruit) break;
      // Detached first, so that the fruit falls on its own and is no longer tied to her body.
      carried->SetParent(nullptr);
      fruit->FallDown();
    }
  }
}

void TargetExplodEffect::GetUp() {
  if (!IsReborn) return;
  const auto fromHead = [&](const auto& marker) { return glm::distance(head->Position(), marker->Position()); };
  const float up = fromHead(bodyUp), down = fromHead(bodyDown), left = fromHead(bodyLeft), right = fromHead(bodyRight);
  // The marker nearest to her head wins: distances of 0.3 up, 0.9 down, 0.6 left and 0.7 right
  // play GetUpUp. The comparisons are strict, so a tie for the shortest ends in GetUpRight.
  anim().Play(up < std::min({down, left, right})   ? "GetUpUp"
              : down < std::min({up, left, right}) ? "GetUpDown"
              : left < std::min({up, down, right}) ? "GetUpLeft"
                                                   : "GetUpRight");
}

void TargetExplodEffect::PlayFireworksEffects() {
  constexpr float kFireworksSeconds = 4;
  const auto fireworks = fireworksEffect ? fireworksEffect->Instantiate(nullptr) : nullptr;
  if (!fireworks) return;
  // The fireworks start at the kaleidoscope if there is one, otherwise at her own position, and do
  // not follow her because they have no parent.
  const engine::SceneObject& origin = goKaleidoscope ? *goKaleidoscope : Object();
  fireworks->SetPosition(origin.Position());
  fireworks->SetRotation(origin.Rotation());
  engine::Particles::PlayAll(*fireworks);
  fireworks->Destroy(kFireworksSeconds);
}
