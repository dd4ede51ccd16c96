/*
 * Walks a figure along a randomly chosen route and lets it attack at the end, using tweens bound
 * to its object. The first idle call places it and schedules the walk clip and the movement; later
 * calls cancel the running tweens and take up the route where it stopped. Movement chains from
 * waypoint to waypoint through moveToPlayer, and Groan and Attack reschedule themselves until
 * StopAnimation cancels them. Hits play over the movement, while death ends everything.
 */
#include "game/targets/figures/zombie.h"

#include <span>

#include "engine/base/random.h"
#include "engine/scene/registration.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/orrin_anim_utility.h"
#include "game/data/tables/target_rows.h"
#include "game/targets/fields/field_plugins.h"
#include "game/targets/model/target_object.h"

using engine::Random;
using engine::Tween;

namespace {

using Names = std::span<const std::string_view>;

constexpr std::string_view WalkAniNames[] = {"Walk_1", "Walk_2", "Walk_3", "Walk_4", "Walk_5"};
constexpr std::string_view HitAniNames[] = {"Getting_shot_1", "Getting_shot_2"};
constexpr std::string_view DeathAniNames[] = {"Dead_1_Falling_front", "Dead_2_Falling_Back"};
constexpr std::string_view AttackAniNames[] = {"Attack_1", "Attack_2", "Attack_3"};
constexpr std::string_view IdleAniName = "idle_1";

constexpr std::string_view AttackSounds[] = {"SE_ZOMBIE_ATTACK02", "SE_ZOMBIE_ATTACK03", "SE_ZOMBIE_ATTACK04",
                                             "SE_ZOMBIE_ATTACK05", "SE_ZOMBIE_ATTACK06"};
constexpr std::string_view kWalkSounds[] = {"SE_ZOMBIE_WALK1", "SE_ZOMBIE_WALK2", "SE_ZOMBIE_WALK3"};
constexpr std::string_view kHitSounds[] = {"SE_ZOMBIE_HIT01", "SE_ZOMBIE_HIT02", "SE_ZOMBIE_HIT03", "SE_ZOMBIE_HIT04",
                                           "SE_ZOMBIE_HIT05"};
constexpr std::string_view kDeathSounds[] = {"SE_ZOMBIE_DEATH01", "SE_ZOMBIE_DEATH02", "SE_ZOMBIE_DEATH03"};

// The list must not be empty, since an element is always read.
std::string_view AnyOf(Names names) { return names[Random::Range(0, names.size())]; }

void PlaySound(std::string_view name, float volume = 1) {
  Qel::Sound::SoundManager::Instance().Play(name, Qel::Sound::MuteType::SoundEff, false, volume);
}

}  // namespace

ENGINE_REGISTER(Zombie);

// Checks each clip that could be drawn, not just the drawn ones, so a missing clip shows up at
// once and not by chance later.
void Zombie::Verify() {
  if (!ctrlAni) return;
  ctrlAni->Require({IdleAniName});
  for (const Names names : {Names(WalkAniNames), Names(HitAniNames), Names(DeathAniNames), Names(AttackAniNames)}) {
    for (const std::string_view name : names) ctrlAni->Require({name});
  }
}

void Zombie::OnCreate() {
  WalkAniName = AnyOf(WalkAniNames);
  HitAniName = AnyOf(HitAniNames);
  DeathAniName = AnyOf(DeathAniNames);
}

engine::Ref<FactoryPlugin> Zombie::mField() {
  return StaticObjectManager::goField ? StaticObjectManager::goField->Get<FactoryPlugin>() : nullptr;
}

// If there is no field or no route, the route stays empty and moveToPlayer goes straight to Attack
// where the zombie stands.
void Zombie::ChooseRoute() {
  const auto field = mField();
  if (!field || field->EnemyRoutes.empty()) return;
  route = field->EnemyRoutes[Random::Range(0, field->EnemyRoutes.size())];
  if (!route.empty()) Object().SetPosition(route[0]->Position());
  if (route.size() > 1) Object().LookAt(route[1]->Position());
  // The zombie already stands on node 0, so it heads for node 1. On a route with a single node, 1
  // >= 1 makes it attack at once.
  routeNodeIdx = 1;
}

Tween Zombie::After(float seconds, void (Zombie::*step)()) {
  return Tween::Delay(this, seconds, [this, step] { (this->*step)(); }).On(&Object());
}

bool Zombie::StopAnimation() {
  Tween::CancelOn(&Object());
  return false;
}

bool Zombie::PauseAnimation() {
  StopAnimation();
  // A second pause would remember a speed of 0.
  if (!std::exchange(isPaused, true)) OrrinAnimUtility::SafePause(ctrlAni);
  // Only a waiting target is told to go on at the next turn.
  if (targetObj) targetObj->IsWait = true;
  return false;
}

void Zombie::Resume() {
  if (std::exchange(isPaused, false)) OrrinAnimUtility::SafeResume(ctrlAni);
}

float Zombie::idle() {
  if (targetObj->IsDead()) return 0;
  Resume();
  const float walkSeconds = ctrlAni ? ctrlAni->Length(WalkAniName) : 0;
  if (std::exchange(isFirstMove, false)) {
    ChooseRoute();
    Object().SetLocalScale(targetObj->m_targetData->Scale);
    // These delays are not bound to the object, so StopAnimation does not reach them. They may
    // therefore fire after the zombie is gone, which is why the reference is tested first.
    const auto start = [this](float seconds, void (Zombie::*step)()) {
      return Tween::Delay(nullptr, seconds, [self = engine::Ref<Zombie>(this), step] {
        if (self) ((*self).*step)();
      });
    };
    // A random start within one clip length keeps zombies that appear together from walking in
    // step.
    walkStart = start(Random::Range(0, walkSeconds), &Zombie::walk);
    moveStart = start(targetObj->m_targetData->CtrlAniStartDelay, &Zombie::moveToPlayer);
  } else {
    StopAnimation();
    walk();
    // While the first start is still pending it will call moveToPlayer itself; calling it here as
    // well would set two movements going.
    if (moveStart.IsDone()) moveToPlayer();
  }
  return walkSeconds;
}

void Zombie::walk() {
  if (!ctrlAni) return;
  // walk can run again while a groan is pending, and each groan schedules the next, so without
  // this two chains would sound side by side.
  nextGroan.Cancel();
  nextGroan = After(Random::Range(0.0f, 5.0f), &Zombie::Groan);
  ctrlAni->CrossFade(WalkAniName);
}

void Zombie::Groan() {
  constexpr float kVolume = 0.7f;
  PlaySound(AnyOf(kWalkSounds), kVolume);
  nextGroan = After(Random::Range(3.0f, 7.0f), &Zombie::Groan);
}

void Zombie::moveToPlayer() {
  constexpr float kTurnSeconds = 0.2f, kUnitsPerSecond = 2;
  if (routeNodeIdx >= route.size()) {
    // Ends the groans and what is left of the last turn before the attack begins.
    StopAnimation();
    return Attack();
  }
  const engine::Vec3 waypoint = route[routeNodeIdx]->Position();
  const engine::Quat from = Object().Rotation();
  // LookAt is used only to work out the final rotation. The old one is put back at once, and the
  // tween then turns the body over 0.2 seconds.
  Object().LookAt(waypoint);
  const engine::Quat to = Object().Rotation();
  Object().SetRotation(from);
  Tween::Value(this, 0, 1, kTurnSeconds, [=, this](float share) {
    Object().SetRotation(engine::Slerp(from, to, share));
  }).On(&Object());

  // The time follows from the distance, which keeps the pace even: 6 units take 3 seconds.
  const float seconds = glm::distance(Object().Position(), waypoint) / kUnitsPerSecond;
  stride = Tween::Move(&Object(), waypoint, seconds).Then(this, [this] {
    // The index moves on only after arrival, so a walk cut short by a pause heads for the same
    // waypoint again.
    ++routeNodeIdx;
    moveToPlayer();
  });
}

// Repeats itself after each clip, with a new clip and sound each time. Without a clip player there
// is one sound and no repeat.
void Zombie::Attack() {
  PlaySound(AnyOf(AttackSounds));
  if (!ctrlAni) return;
  const std::string_view clip = AnyOf(AttackAniNames);
  ctrlAni->CrossFade(clip);
  After(ctrlAni->Length(clip), &Zombie::Attack);
}

float Zombie::hit(Result sr, Shot data, int life, engine::Vec2 direction) {
  if (!ctrlAni) return 0;
  PlaySound(AnyOf(kHitSounds));
  PlaySound(Object().Name());
  // A paused zombie has its clip player halted, so it must run again for the hit clip to show.
  Resume();
  ctrlAni->CrossFade(HitAniName);
  After(ctrlAni->Length(HitAniName), &Zombie::Rest);
  return ctrlAni->Length(HitAniName);
}

// Needs no test of ctrlAni, because hit schedules it only after making that test.
void Zombie::Rest() { ctrlAni->CrossFade(stride ? WalkAniName : IdleAniName); }

float Zombie::death(Result sr, Shot data) {
  StopAnimation();
  // StopAnimation leaves the two first starts running, so without these cancels a zombie killed
  // early would still set off along its route.
  walkStart.Cancel();
  moveStart.Cancel();
  if (!ctrlAni) return 0;
  PlaySound(AnyOf(kDeathSounds));
  Resume();
  ctrlAni->CrossFade(DeathAniName);
  return ctrlAni->Length(DeathAniName);
}
