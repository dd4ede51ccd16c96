/*
 * Runs a single bird from its first flight to its fall. InitBird() enters it in the flock and
 * either sends it off or hides it. In flight, Wander() leads to SetRandomMode(), which picks
 * flapping, gliding or diving and a waypoint near the group's centre; OnFrame() steers there and
 * calls Wander() again on arrival. A perch takes over through `landing`, which makes Wander()
 * return at once, and ReleaseSpotBird() starts the cycle again. death() ends it all with two
 * delayed calls, one for the fall and one for the removal.
 */
#include "game/targets/birds/bird_animator_controller.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/registration.h"
#include "game/battle/records/shoot_data.h"
#include "game/core/game.h"
#include "game/core/global.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/targets/animals/effect_handle_script.h"
#include "game/targets/animals/escape_points.h"
#include "game/targets/birds/landing_spot.h"
#include "game/targets/birds/level_flock_controller.h"
#include "game/targets/model/target_object.h"

using corvane::Game;
using engine::Random;
using engine::Vec3;
using Flock = LevelFlockController;

namespace {

constexpr std::string_view kFirstIdle = "Idle.Idle1", kSecondIdle = "Idle.Idle2";

bool CoinToss() { return Random::Range(0, 2) == 0; }

}  // namespace

ENGINE_REGISTER(BirdAnimatorController);

void BirdAnimatorController::Verify() {
  if (!animator) throw engine::ContentError("A bird needs an animator");
  animator->RequireStates({kFirstIdle, kSecondIdle});
  animator->RequireParameters({Flock::Anim_Fly, Flock::Anim_Glide, Flock::Anim_GroundDead, Flock::Anim_Landing});
}

void BirdAnimatorController::OnCreate() {
  // The bodies stay kinematic, with their colliders off, until Fall() frees them.
  SetLimp(false);
  SkipFramesWhileIdle();
}

// A bird that is not set up yet, paused or dead has nothing to do in a frame.
void BirdAnimatorController::SkipFramesWhileIdle() { SkipHook(FrameHook::Frame, !inited || pause || dead); }

void BirdAnimatorController::InitBird(int birdState, const corvane::BirdInfoDefine& birdData) {
  // Without a flock this returns before `inited` is set, so a later call can still succeed. Once
  // it has succeeded, a second call cannot enter the bird twice.
  if (inited || !levelFlock) return;
  inited = true;
  pause = false;
  SkipFramesWhileIdle();
  groupIndex = levelFlock->AddBird(this);
  ReadRow(birdData);
  speed = minSpeed;
  LoadEffectAndSound();
  // Only 1 means Stand; other values fly. The state set below is the one that IsStandHiddenBird()
  // looks for: inactive, landing and not moving.
  if (BirdInitState{birdState} != BirdInitState::Stand) return RandomFlyOrGlide();
  landing = true;
  birdMove = false;
  targetObj->SetDeadForBird(true);
  Object().SetActive(false);
}

void BirdAnimatorController::ReadRow(const corvane::BirdInfoDefine& row) {
  // The low end comes first. at() throws if a list has fewer than two numbers, and further ones
  // are ignored.
  const auto range = [](const std::vector<float>& ends) { return std::pair(ends.at(0), ends.at(1)); };
  std::tie(minDamping, maxDamping) = range(row.Damping);
  std::tie(minSpeed, maxSpeed) = range(row.MoveSpeed);
  std::tie(minAnimationSpeed, maxAnimationSpeed) = range(row.AnimationSpeed);
  diveValue = row.DiveValue;
  diveFrequency = row.DiveFrequency;
  glideMaxTime = row.GlideMaxTime;
  glideFrequency = row.GlideFrequency;
  landSpeedDownRate = row.LandSpeedDownRate;
  landDamping = row.LandDamping;
  deadPower = row.DeadPower;
  deadUp = row.DeadUp;
}

void BirdAnimatorController::LoadEffectAndSound() {
  // Without a target or a row the paths stay empty, which death() and the flock's sound check take
  // as nothing to play.
  const auto* row = targetObj ? Tables().GetTargetEffectByID(targetObj->m_targetData->Type) : nullptr;
  if (!row) return;
  deadSound = row->deathSoundPath;
  flyInSkySound = row->FlySoundPath;
  const auto* feathers = row->FeatherEffect > 0 ? Tables().GetEffectByID(row->FeatherEffect) : nullptr;
  if (feathers) featherEffect = feathers->assetPath;
}

int BirdAnimatorController::GetBirdID() const { return targetObj ? targetObj->m_targetData->ID : 0; }

bool BirdAnimatorController::IsStandBirdNoSpot() const {
  return targetObj && targetObj->IsDead() && landing && !birdMove && !dead;
}

void BirdAnimatorController::ReliveToFly() {
  targetObj->SetDeadForBird(false);
  Object().SetActive(true);
  RandomFlyOrGlide();
}

void BirdAnimatorController::RandomFlyOrGlide() {
  landing = false;
  birdMove = true;
  // Heads rules out a glide or a dive for the first stretch, because SetRandomMode() then goes
  // straight to Fly().
  dived = CoinToss();
  Wander(0);
}

// Turning rate and target speed change at once; only the new mode and waypoint wait for the delay.
// Several calls may be pending together, and the first to run cancels the rest.
void BirdAnimatorController::Wander(float delay) {
  if (landing) return;
  damping = Random::Range(minDamping, maxDamping);
  targetSpeed = Random::Range(minSpeed, maxSpeed);
  modeChanges.push_back(Game::DelayedCall(this, [this] { SetRandomMode(); }, delay));
}

void BirdAnimatorController::SetRandomMode() {
  for (auto& pending : std::exchange(modeChanges, {})) pending.Stop();
  if (!birdMove || dead) return;
  // The second draw is made only if the first fails. With a glide frequency of 0.5 and a dive
  // frequency of 0.2, a bird that is high enough glides in 50% of cases, dives in 10% and flaps in
  // 40%. After a dive it must flap first, since only Fly() clears `dived`.
  if (!dived && Random::Value() < glideFrequency) {
    Glide();
  } else if (!dived && Random::Value() < diveFrequency && Object().Position().y > diveValue) {
    Dive();
  } else {
    Fly();
  }
}

void BirdAnimatorController::Fly() {
  if (!birdMove) return;
  PlayAnimation(Flock::Anim_Fly);
  glide = false;
  // Must come before `dived` is cleared: a bird that pulls out of a dive then flaps at
  // maxAnimationSpeed instead of a random rate.
  ModifyAnimationSpeed();
  wayPoint = levelFlock->FindWaypoint(groupIndex);
  dived = false;
}

void BirdAnimatorController::Glide() {
  PlayAnimation(Flock::Anim_Glide);
  wayPoint = levelFlock->FindWaypoint(groupIndex);
  glide = true;
}

void BirdAnimatorController::Dive() {
  PlayAnimation(Flock::Anim_Glide);
  // With a diveValue of 7, a waypoint at height 12 becomes one at height 5.
  wayPoint = levelFlock->FindWaypoint(groupIndex) - engine::kUp * diveValue;
  dived = true;
}

void BirdAnimatorController::PlayAnimation(std::string_view animName) {
  for (const auto trigger : {Flock::Anim_Fly, Flock::Anim_Glide, Flock::Anim_GroundDead, Flock::Anim_Landing}) {
    animator->ResetTrigger(trigger);
  }
  animator->SetTrigger(animName);
}

void BirdAnimatorController::ModifyAnimationSpeed() {
  SetAnimationSpeed(dived || landing ? maxAnimationSpeed : Random::Range(minAnimationSpeed, maxAnimationSpeed));
}

// During a pause the value goes to the saved speed, so a mode change that falls due then does not
// set the frozen animator going.
void BirdAnimatorController::SetAnimationSpeed(float value) {
  (pause ? beforePauseAnimSpeed : animator->speed) = value;
}

void BirdAnimatorController::PauseBirdAnimation() {
  // Only the first of several pauses saves the speed; a second would save the 0 that the first one
  // set, and the bird would stay frozen after resuming.
  if (!std::exchange(pause, true)) beforePauseAnimSpeed = std::exchange(animator->speed, 0.0f);
  SkipFramesWhileIdle();
}

void BirdAnimatorController::RecoverBirdAnimation() {
  if (std::exchange(pause, false)) animator->speed = std::exchange(beforePauseAnimSpeed, 0.0f);
  SkipFramesWhileIdle();
}

void BirdAnimatorController::OnFrame() {
  if (!inited || pause || dead) return;
  // Steering is done in some frames only, with a time step scaled up to match, while the movement
  // below runs in each frame with the last offset.
  if (levelFlock->IsSteeringFrame()) {
    const float seconds = levelFlock->newDelta;
    GlideTimeLimit(seconds);
    CheckForDistanceToWaypoint(seconds);
    RotationBasedOnWaypointOrAvoidance(seconds);
    LimitRotationOfModel(seconds);
  }
  DistributionMove();
}

void BirdAnimatorController::GlideTimeLimit(float seconds) {
  if (!glide || glideMaxTime <= 0) return;
  if (glideTimer > glideMaxTime) {
    Fly();
    glideTimer = 0;
  } else {
    glideTimer += seconds;
  }
}

void BirdAnimatorController::CheckForDistanceToWaypoint(float seconds) {
  constexpr float kRadiusGrowth = 2;
  // The radius grows by 2 units per second, so after 5 seconds a waypoint counts as reached from
  // 10 units further away. A landing bird skips the test, and Wander() then leaves its perch
  // waypoint alone.
  if (!landing && !Flock::CheckDistance(Object().Position(), wayPoint, levelFlock->GetSpawnWidth() + stuckCounter)) {
    stuckCounter += kRadiusGrowth * seconds;
    return;
  }
  stuckCounter = 0;
  Wander(0);
}

void BirdAnimatorController::RotationBasedOnWaypointOrAvoidance(float seconds) {
  constexpr float kSamePlace = 0.00001f, kSpeedEase = 2.5f;
  const Vec3 position = Object().Position();
  // On top of the waypoint there is no direction to look in, so the heading is kept.
  if (!Flock::CheckDistance(position, wayPoint, kSamePlace)) {
    const engine::Quat towards = engine::LookRotation(wayPoint - position);
    Object().SetRotation(engine::Slerp(Object().Rotation(), towards, seconds * damping));
  }
  // The first bird to come near the group's centre moves that centre for the whole group.
  if (birdMove && Flock::CheckDistance(position, levelFlock->GetPosBuffer(groupIndex), levelFlock->GetSpawnWidth())) {
    levelFlock->SetFlockRandomPosition(groupIndex);
  }
  // Closes a share of the gap at each step: with 0.04 seconds the share is 0.1, so 12 on the way
  // to 16 becomes 12.4.
  speed = engine::Lerp(speed, targetSpeed, seconds * kSpeedEase);
  // `seconds` covers updateDivisor frames, so the division leaves one frame's share. At speed 12
  // and 0.02 seconds a frame, that is 0.24 units.
  if (birdMove) s_offset = Object().Forward() * (speed * seconds / Flock::updateDivisor);
}

void BirdAnimatorController::LimitRotationOfModel(float seconds) {
  constexpr float kPitchEase = 1.75f;
  if (!birdMove) return;
  // Level means that the model is pitched against its parent: if the bird pitches by -20 degrees
  // to climb, the model eases towards +20 and the two cancel out. Otherwise it eases back to 0 and
  // follows the bird.
  const bool level = landing || ((glide ? flatSoar : flatFly) && wayPoint.y > Object().Position().y);
  engine::SceneObject& modelTran = animator->Object();
  Vec3 turn = modelTran.LocalEuler();
  turn.x = engine::LerpAngle(turn.x, level ? -Object().LocalEuler().x : 0, seconds * kPitchEase);
  modelTran.SetLocalEuler(turn);
}

void BirdAnimatorController::DistributionMove() {
  if (birdMove) Object().Translate(s_offset, engine::Space::World);
}

void BirdAnimatorController::BeginLanding(engine::Ref<LandingSpot> landingSpot) {
  // From here Wander() does nothing and IsNotDivedFly() is false, so no other perch can call this
  // bird. `birdMove` stays as it is, since the bird still has to fly in.
  landing = true;
  s_landingSpot1 = landingSpot;
}

void BirdAnimatorController::InitialStand(Vec3 pos) {
  wayPoint = pos + landingPosOffset;
  Object().SetPosition(wayPoint);
  // Needs the position set above, from which it works out the direction to the camera.
  InitialRotate();
  landing = true;
  birdMove = false;
  targetObj->SetDeadForBird(false);
  StandAtSpot();
}

void BirdAnimatorController::InitialRotate() {
  constexpr int kMostAside = 60, kFullTurn = 360;
  const auto camera = engine::Camera::Main();
  if (camera) Object().SetRotation(engine::LookRotation(OnGround(camera->Object().Position() - Object().Position())));
  // Facing the camera, the bird is turned aside by up to 60 degrees either way; without a camera
  // it may face anywhere.
  const int degrees = camera ? Random::Range(-kMostAside, kMostAside) : Random::Range(0, kFullTurn);
  Object().Rotate(engine::kUp * static_cast<float>(degrees), engine::Space::World);
}

void BirdAnimatorController::StandAtSpot() {
  constexpr float kEarliest = 0.1f, kLatest = 0.8f;
  SetAnimationSpeed(1);
  const std::string_view pose = CoinToss() ? kFirstIdle : kSecondIdle;
  animator->Play(pose, Random::Range(kEarliest, kLatest));
  // A timer left from an earlier stay would send the bird off too soon.
  s_deltaCoro.Stop();
  s_deltaCoro = Game::DelayedCall(this, [this] { QuGan(); }, maxTingLiuTime);
}

void BirdAnimatorController::QuGan() {
  // By now the perch may have called another bird.
  if (s_landingSpot1 && s_landingSpot1->Bird() == this) s_landingSpot1->ReleaseFlockChild();
}

void BirdAnimatorController::ReleaseSpotBird() {
  s_deltaCoro.Stop();
  damping = maxDamping;
  // It starts from rest, and steering eases it up to the speed that Wander() draws.
  speed = 0;
  // Makes the next mode a plain flight, and keeps perches from calling the bird back until Fly()
  // has run.
  dived = true;
  // Has to be cleared before Wander(), which ignores a landing bird.
  landing = false;
  birdMove = true;
  Wander(0);
}

float BirdAnimatorController::death(Result sr, Shot data) {
  constexpr float kFallInFlight = 0.1f, kFallFromPerch = 0.3f, kLyingSeconds = 5, kDeathSeconds = 10;
  if (!deadSound.empty()) Qel::Sound::SoundManager::Instance().Play(deadSound);
  if (levelFlock) levelFlock->RemoveBird(this);
  PlayAnimation(Flock::Anim_GroundDead);
  cor.Stop();
  // The hit normal is copied now because the fall comes later: 0.1 seconds after a hit in flight,
  // 0.3 after one on a perch. Until then the death animation plays.
  fall = Game::DelayedCall(
      this, [this, normal = sr->hitNormal] { Fall(normal); }, birdMove ? kFallInFlight : kFallFromPerch);
  if (const auto effects = Get<EffectHandleScript>()) {
    effects->OnisCollisionChange.Add(this, [this](OnRegion region) { FallInWater(region); });
  }
  // Besides stopping the frame work, this makes the perch drop the bird in its next late frame and
  // turns a pending mode change into a no-op.
  dead = true;
  SkipFramesWhileIdle();
  landing = false;
  if (!featherEffect.empty()) Global::CreateEffect(featherEffect, Object().Position());
  cor = Game::DelayedCall(this, [this] { Disappear(); }, kLyingSeconds);
  return kDeathSeconds;
}

void BirdAnimatorController::OnDestroy() {
  // These calls capture a plain `this`, so none may outlive the bird.
  for (const auto& pending : modeChanges) pending.Stop();
  s_deltaCoro.Stop();
  fall.Stop();
  cor.Stop();
}

void BirdAnimatorController::SetLimp(bool limp) {
  for (const auto& body : rbArray) {
    if (const auto collider = body->Get<engine::Collider>()) collider->SetEnabled(limp);
    body->gravity = limp;
    body->kinematic = !limp;
  }
}

void BirdAnimatorController::Fall(Vec3 hitNormal) {
  // The animator has to let go before physics takes over, or both would drive the same bones.
  animator->SetEnabled(false);
  SetLimp(true);
  // With a power of 4, an upward share of 0.5 and a normal of (0, 0, 1), the velocity is (0, 2,
  // 4).
  if (!rbArray.empty()) rbArray.front()->SetVelocity(deadPower * (hitNormal + engine::kUp * deadUp));
}

void BirdAnimatorController::FallInWater(OnRegion region) {
  constexpr float kWaterDrag = 6;
  if (region != OnRegion::Water) return;
  for (const auto& body : rbArray) body->drag = kWaterDrag;
}

void BirdAnimatorController::Disappear() {
  if (const auto effects = Get<EffectHandleScript>()) effects->OnisCollisionChange.Remove(this);
  if (targetObj) targetObj->DestroyTarget(false);
}
