// The machine gun, which fires in bursts for as long as it is held.

#include "engine/physics/physics.h"
#include "engine/routine/time.h"
#include "game/battle/aiming/aim_controller.h"
#include "game/battle/records/player_info.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/weapons/arm_controller.h"
#include "game/data/features/contrast_test.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/ui/framework/global_constans.h"

using corvane::ContrastTest;
using engine::Time;
using engine::Vec3;

// A ray that meets nothing returns the empty result. Otherwise tag, layer and collider are filled
// in even when hited is false, and only the hit point is held back. A target without a targetCtrl
// counts only if the struck object itself carries AnimalTag.
Shooter::ShootResult_Raycast Shooter::CheckHitTarget(Vec3 fireStartPos, Vec3 dir) {
  std::optional<engine::Hit> hit;
  WithoutPenetrableTargets([&] {
    hit = engine::Physics::Raycast({fireStartPos, dir}, HasRifle() ? kRange : kLongRange, engine::Triggers::Ignore);
  });
  if (!hit) return {};
  const engine::SceneObject& struck = hit->collider->Object();
  const auto target = TargetMgr()->foundTarget(Round(), hit->collider);
  const bool counts = target && (target->targetCtrl || struck.Tag() == Ludra::GlobalConstans::AnimalTag);
  return {.hited = counts,
          .result_nowind = counts ? hit->point : Vec3(),
          .tag = struck.Tag(),
          .layer = struck.Layer(),
          .collider = hit->collider};
}

void Shooter::PlayDrawBowAnim_Machinegun(Vec3 startPos) {
  if (!Qel::Util::DragProcessor::IsActivated) return;
  PlayBowAnimation(Bow_Anim::pull);
  SetStatusAimMachinegun();
  OnTouchStart(startPos);
  aimCtrl->BeginTouch();
  aimCtrl->OnPull();
  armCtrl->OnShootingPrepared();
  CanRotation = true;
}

// MayFireMachineGun asks for Aiming, so both ways of firing pass through here first. The status
// goes straight to the end of the zoom, with no drawing stage between.
void Shooter::SetStatusAimMachinegun() {
  SetStatus(Shoot_Status::Aiming);
  SetAimStatus(Aiming_Status::Aim_End);
}

bool Shooter::MayFireMachineGun() const { return HasMachineGun() && status == Shoot_Status::Aiming && !isStopShoot; }

// CountBullet wraps the counter to 0 when it reaches the burst size, so in a normal burst this
// stays false. A size of 0 makes it true and blocks all fire, since 0 >= 0.
bool Shooter::IsBurstFull() const {
  return bulletCounter >= armCtrl->bulletsInOneShoot && armCtrl->bulletsInOneShoot != 1;
}

// The caller passes its own timer, already set to the delay between bullets, and the last bullet
// of a burst overwrites that with the longer pause. With a size of 3, bullets one and two leave
// the timer alone, and the third resets the counter and sets shootingDelay.
void Shooter::CountBullet(float& cooldown) {
  if (++bulletCounter < armCtrl->bulletsInOneShoot) return;
  bulletCounter = 0;
  // Single shots are no bursts, and have no pause between them.
  if (armCtrl->bulletsInOneShoot != 1) cooldown = armCtrl->shootingDelay;
}

void Shooter::FireWhileDragging() {
  cooldownTimer -= Time::Delta();
  if (cooldownTimer >= 0 || IsBurstFull()) return;
  // The delay is set anew, not added to what is left, so shots fall on whole frames: a delay of
  // 0.1 s at 0.04 s a frame fires every third frame. It is set before the aim is tested, so a ray
  // that finds no target also waits this long before the next one.
  cooldownTimer = armCtrl->oneBulletShootDelay;
  const auto [from, dir] = SightLine();
  // Touch shooting fires wherever the player aims. Otherwise the gun fires only while the sight
  // line meets a target that counts.
  const ShootResult_Raycast ray = IsTouchScreenShoot() ? CastAimRay(from, dir) : CheckHitTarget(from, dir);
  // Nothing is counted here, so a broken burst goes on from the same bullet when a target comes
  // back into the sights.
  if (!ray.hited && !IsTouchScreenShoot()) {
    aimCtrl->ResetRecoilVelocity();
    return PlayBowAnimation(Bow_Anim::idle);
  }
  Start(Fire_Machinegun(ray, from));
  CountBullet(cooldownTimer);
}

// Only the flag is kept here; FireByButtonOrCrosshair reads it and does the firing.
void Shooter::PressFireBtn(bool press) {
  btnCanFire = press;
  if (!press) {
    PlayBowAnimation(Bow_Anim::end);
  } else if (mCurPlayer->gameType == GameType::TargetPractice) {
    PlayBowAnimation(Bow_Anim::pull);
  }
}

void Shooter::FireByButtonOrCrosshair() {
  constexpr float checkCrossHairStep = 0.05f;
  const bool hasButton = ContrastTest::touchBtnShoot || ContrastTest::hengTouchBtnShoot;
  if (hasButton && btnScreenInit && VisionOk() && mCurPlayer->mode == GameMode::Play && !touchOverUI()) {
    // Cleared so that the gun is put into its aim once, not on each call.
    btnScreenInit = false;
    SetStatusAimMachinegun();
  }
  if (ContrastTest::crossHairShoot && checkCrossHair) {
    checkCrossHairDeltaTime += Time::Delta();
    if (checkCrossHairDeltaTime >= checkCrossHairStep) CheckCrossHairFire();
  }
  // Leaving here also halts the cooldown, which runs down only while the gun may fire.
  if (!(canFire || hasButton) || !MayFireMachineGun()) return;

  newCooldownTimer -= Time::Delta();
  const bool isTriggered = (hasButton && btnCanFire) || ContrastTest::crossHairShoot;
  // The timer keeps falling below zero while nothing triggers, so the first press after a rest
  // fires at once.
  if (newCooldownTimer >= 0 || !isTriggered || IsBurstFull()) return;
  newCooldownTimer = armCtrl->oneBulletShootDelay;
  const auto [from, dir] = SightLine();
  Start(Fire_Machinegun(CastAimRay(from, dir), from));
  CountBullet(newCooldownTimer);
}

void Shooter::CheckCrossHairFire() {
  checkCrossHairDeltaTime = 0;
  const auto [from, dir] = SightLine();
  canFire = CheckHitTarget(from, dir).hited;
  if (canFire) {
    SetStatusAimMachinegun();
  } else {
    // Loosing makes MayFireMachineGun false, which stops the fire until the sight line finds a
    // target again.
    SetStatus(Shoot_Status::Loosing);
  }
  PlayBowAnimation(canFire ? Bow_Anim::pull : Bow_Anim::end);
}

// The parameters are taken by value because the routine outlives the call that starts it.
engine::Routine Shooter::Fire_Machinegun(ShootResult_Raycast sr, Vec3 fireStartPos) {
  bulletFlying = true;
  mCurPlayer->ArrowSpeedFactor = armCtrl->bulletSpeed;
  const Shot data = NewShot(sr, fireStartPos, WeaponType());
  bool isShown = false;
  co_await SweepOverFrames(data, HasRifle() ? kFineSteps : kCoarseSteps, [&] {
    isShown = true;
    PostFire(data);
  });
  mCurPlayer->SetCurShoot(data);
  if (!sr.hited) mHitMonster = false;
  // The sweep can end without having run the callback; the shot is then shown here instead.
  if (!isShown) PostFire(data);
}
