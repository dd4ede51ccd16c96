/*
 * Sets the rules for a group of perches and links them to the flock, which reaches it through a
 * bus message. The perches ask it for birds, for free places and for the state of the animal that
 * carries them; it in turn tells them when to call or release.
 */
#include "game/targets/birds/landing_spot_controller.h"

#include <algorithm>

#include "engine/message/bus.h"
#include "engine/scene/registration.h"
#include "game/targets/animals/normal_animator_controller.h"
#include "game/targets/birds/bird_animator_controller.h"
#include "game/targets/birds/landing_spot.h"
#include "game/targets/birds/level_flock_controller.h"
#include "game/targets/model/target_object.h"

ENGINE_REGISTER(LandingSpotController);

void LandingSpotController::OnCreate() {
  engine::Bus::ListenPermanently("GetLevelFlock", this,
                                 [this](engine::Ref<LevelFlockController> flock) { OnGetLevelFlock(flock); });
  normalAnimCtrl = Get<NormalAnimatorController>();
}

void LandingSpotController::OnGetLevelFlock(engine::Ref<LevelFlockController> flock) {
  // Stored first, because InstantLand() comes back through GetBirdByID(), which finds nothing
  // without a flock.
  levelFlock = flock;
  if (!landOnStart) return;
  for (const auto& spot : spotList) spot->InstantLand();
}

void LandingSpotController::ScareAll() {
  // Also cancels calls that are pending, so without ScareAndDelayLand the perches stay empty until
  // something else asks them to call.
  for (const auto& spot : spotList) spot->ReleaseFlockChild();
  if (ScareAndDelayLand) LandAll();
}

void LandingSpotController::LandAll() {
  // Each perch draws its own delay and checks the limit only when its call falls due. Of five
  // perches with a limit of 3, all may be waiting, but the last two find no place.
  for (const auto& spot : spotList) spot->GetFlockChild(autoCatchDelay.x, autoCatchDelay.y);
}

bool LandingSpotController::IsLandMax() const {
  // Birds still on their way in count as well, so places are reserved from the moment of the call.
  return std::ranges::count_if(spotList, [](const auto& spot) { return spot->IsLandBird(); }) >= landMaxCount;
}

engine::Ref<BirdAnimatorController> LandingSpotController::GetNearestBird(engine::Vec3 pos) const {
  if (!levelFlock) return nullptr;
  return levelFlock->GetNearestBird(pos, checkBirdDistance.x, checkBirdDistance.y, onlyBirdsAbove, takeClosest, birdID);
}

engine::Ref<BirdAnimatorController> LandingSpotController::GetBirdByID() const {
  return levelFlock ? levelFlock->GetStandBirdByID(birdID) : nullptr;
}

bool LandingSpotController::IsMove() const {
  return normalAnimCtrl && normalAnimCtrl->targetObj && normalAnimCtrl->moveSpeed() > 0;
}

bool LandingSpotController::IsDead() const {
  return normalAnimCtrl && normalAnimCtrl->targetObj && normalAnimCtrl->targetObj->IsDead();
}
