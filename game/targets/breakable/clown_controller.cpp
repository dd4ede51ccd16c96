/*
 * Runs a clown box that is either open or shut. A hit on the button opens it, a hit on the belly
 * plays a reaction while it is open, and OnFrame shuts it after SwingTime and makes it hop at most
 * once per opening.
 */
#include "game/targets/breakable/clown_controller.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "game/battle/records/shoot_data.h"

ENGINE_REGISTER(ClownController);

void ClownController::Verify() {
  anim->RequireParameters({"openBox", "closeBox", "hit"});
  anim->RequireStates({"openAction"});
}

float ClownController::hit(Result sr, Shot data, int life, engine::Vec2 direction) {
  if (!sr) return 0;
  if (!mIsOpenBox && sr->hitCollider == anniuCol) {
    anim->SetTrigger("openBox");
    mIsOpenBox = true;
    mJump = false;
    // Only opening sets this time, so belly hits don't keep the box open: with a SwingTime of 10,
    // a box opened at 20 shuts on the first frame after 30.
    mLastUpdateTime = engine::Time::Now();
  } else if (mIsOpenBox && sr->hitCollider == bellyCol) {
    anim->ResetTrigger("openBox");
    anim->SetTrigger("hit");
  }
  return 0;
}

void ClownController::OnFrame() {
  if (!mIsOpenBox) return;
  if (engine::Time::Now() - mLastUpdateTime > SwingTime) {
    anim->SetTrigger("closeBox");
    // Clears an openBox that is still waiting and could open the box again.
    anim->ResetTrigger("openBox");
    mIsOpenBox = false;
  }
  // The hop waits until the opening animation is half over.
  if (mJump || !anim->IsIn("openAction") || anim->CurrentState().normalizedTime < 0.5f) return;
  mJump = true;
  if (bottomRigi) bottomRigi->AddForce(Object().Up() * 100.0f * engine::Random::Range(7.0f, 9.0f));
}
