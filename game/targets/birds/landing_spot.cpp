/*
 * Brings one bird at a time from the flock to a seat and holds it there. GetFlockChild() reserves
 * a flying bird, OnLateFrame() guides it in through ever closer rings until `_gotcha` is set, and
 * then pins it to the seat. InstantLand() skips the approach. ReleaseFlockChild() hands the bird
 * back to its own flight and empties the perch.
 */
#include "game/targets/birds/landing_spot.h"

#include "engine/base/random.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "game/core/game.h"
#include "game/targets/birds/bird_animator_controller.h"
#include "game/targets/birds/landing_spot_controller.h"
#include "game/targets/birds/level_flock_controller.h"

using engine::Vec3;

ENGINE_REGISTER(LandingSpot);

void LandingSpot::GetFlockChild(float minDelay, float maxDelay) {
  if (minDelay <= 0) return GetFlockChild();
  // Keeps at most one delayed call pending.
  cor.Stop();
  cor = corvane::Game::DelayedCall(this, [this] { GetFlockChild(); }, engine::Random::Range(minDelay, maxDelay));
}

void LandingSpot::GetFlockChild() {
  // A hidden perch guides nobody in, and its bird would never leave.
  if (bird || !IsRunning() || !spotCtrl || spotCtrl->IsDead() || spotCtrl->IsLandMax()) return;
  // May find no bird; the perch then stays empty until it is asked again.
  SetBird(spotCtrl->GetNearestBird(Object().Position()));
  if (bird) bird->BeginLanding(this);
}

void LandingSpot::InstantLand() {
  if (bird || spotCtrl->IsLandMax()) return;
  SetBird(spotCtrl->GetBirdByID());
  if (!bird) return;
  // Set by hand, so that the late frame pins the bird instead of guiding it in.
  _gotcha = true;
  bird->Object().SetActive(true);
  bird->InitialStand(Object().Position());
}

void LandingSpot::ReleaseFlockChild() {
  // Comes before the test, so that an empty perch also gives up a call that is still pending.
  cor.Stop();
  if (!bird || bird->IsDead()) return;
  // Vacate() clears `bird`, so the bird has to be sent off first.
  bird->ReleaseSpotBird();
  Vacate();
}

// A perch without a bird has nothing to do in a frame, once it has let the last one go.
void LandingSpot::SetBird(engine::Ref<BirdAnimatorController> newBird) {
  bird = std::move(newBird);
  SkipHook(FrameHook::LateFrame, !bird);
}

void LandingSpot::Vacate() {
  SetBird(nullptr);
  _gotcha = false;
  lerpCounter = 0;
}

void LandingSpot::OnLateFrame() {
  if (!bird || bird->IsDead()) return Vacate();
  if (bird->IsPaused()) return;
  // Worked out anew in each frame, as the perch may be on a moving animal.
  const Vec3 seat = Object().Position() + bird->landingPosOffset;
  bird->SetWayPoint(seat);
  if (!_gotcha) return Approach(seat);
  bird->Object().SetPosition(seat);
  RotateBird();
}

void LandingSpot::Approach(Vec3 seat) {
  constexpr float kTightening = 0.01f;
  const float distance = glm::distance(bird->Object().Position(), seat);
  // With the default distances a bird 6 units away just steers for the seat, at 4 it brakes, at
  // 0.7 it is drawn in, and at 0.2 it has arrived.
  if (distance <= spotCtrl->middleLandDistance) {
    Settle(seat, distance);
    // The return is needed: after the release `bird` is empty and must not be used below.
    if (spotCtrl->IsMove() || spotCtrl->IsDead()) return ReleaseFlockChild();
    bird->StopMoveAndTryLand();
  } else if (distance < spotCtrl->bigLandDistance) {
    bird->PlayAnimation(LevelFlockController::Anim_Landing);
    bird->CaculateTargetLandSpeed_max();
    bird->CaculateLandDamping();
  }
  bird->damping += kTightening;
}

void LandingSpot::Settle(Vec3 seat, float distance) {
  if (distance < spotCtrl->smallLandDistance) {
    _gotcha = true;
    bird->StandAtSpot();
  } else {
    bird->CaculateTargetLandSpeed_min();
    // At speed 8 and 0.02 seconds a frame, this covers 16% of the remaining way.
    bird->Object().SetPosition(engine::Lerp(bird->Object().Position(), seat, engine::Time::Delta() * bird->speed));
  }
  RotateBird();
}

void LandingSpot::RotateBird() {
  if (spotCtrl->randomRotate && _gotcha) return;
  // At 0.02 seconds a frame and a rotate speed of 0.01, the share is 0.01 in the 50th frame and
  // 0.1 in the 500th.
  const float share = engine::Time::Delta() * static_cast<float>(++lerpCounter) * spotCtrl->landedRotateSpeed;
  Vec3 turn = bird->Object().Euler();
  turn.y = engine::LerpAngle(turn.y, Object().Euler().y, share);
  bird->Object().SetEuler(turn);
}

void LandingSpot::StraightenBird() {
  if (const Vec3 turn = bird->Object().Euler(); turn.x != 0) bird->Object().SetEuler({turn.x, turn.y, 0});
}
