/*
 * Passes the pause and resume commands on to the bird controller that Get() finds, and does
 * nothing where there is none.
 */
#include "game/targets/birds/bird_behaviors.h"

#include "engine/scene/registration.h"
#include "game/targets/birds/bird_animator_controller.h"

ENGINE_REGISTER(BirdNormalBehavior);
ENGINE_REGISTER(LandingSpotBehavior);

void BirdNormalBehavior::PauseAction() {
  if (const auto birdController = Get<BirdAnimatorController>()) birdController->PauseBirdAnimation();
}

void BirdNormalBehavior::PlayAction() {
  if (const auto birdController = Get<BirdAnimatorController>()) birdController->RecoverBirdAnimation();
}
