/*
 * Breaks two kinds of target by handing their parts to physics. BoomController hides its whole
 * model, shows the pieces and blasts them away, once. ExplodSpreadEffect stops its clips and lets
 * its own parts drop.
 */
#include "game/targets/breakable/bursting_props.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registration.h"
#include "game/modes/practice/blasting_prompt_ctrl.h"
#include "game/targets/breakable/debris.h"
#include "game/targets/model/target_object.h"
#include "game/ui/kit/kit_utils.h"

ENGINE_REGISTER(BoomController);
ENGINE_REGISTER(ExplodSpreadEffect);

float BoomController::death(Result sr, Shot data) {
  constexpr float kSecondsOfDebris = 2;
  // A repeated death skips the blast, but still reaches blastTipCtrl.
  if (!std::exchange(mHasExploded, true)) {
    Explode();
    PlayEffect();
  }
  if (targetObj->blastTipCtrl) targetObj->blastTipCtrl->OnExplode();
  return kSecondsOfDebris;
}

void BoomController::Explode() {
  if (partsOuterRoot) partsOuterRoot->SetActive(false);
  // Without pieces the model just disappears, with no splash sound; PlayEffect still runs
  // afterwards.
  if (!partsInnerRoot) return;
  partsInnerRoot->SetActive(true);
  Debris::PlayAny(splashSounds);
  for (const auto& piece : partsInnerRoot->Children()) {
    // With a force of 300 and an unrotated shape, a piece gets 600 ahead in all, 120 to 240 up and
    // at most 270 sideways.
    Debris::Blast(*piece, targetObj->m_objShape->Rotation(), engine::kForward * defaultExplosionForce);
  }
}

void BoomController::PlayEffect() {
  // The first part's local position is copied as it stands, so it fits only where effectAttach's
  // parent shares the frame of partsOuterRoot.
  if (partsOuterRoot && partsOuterRoot->ChildCount() > 0)
    effectAttach->SetLocalPosition(partsOuterRoot->ChildAt(0)->LocalPosition());
  ludra::Utils::PlayEffect(effectPrefab, effectAttach, 0);
}

float ExplodSpreadEffect::death(Result sr, Shot data) {
  constexpr float kSecondsOfDebris = 10;
  if (!ExtraBody.empty() && !ExtraCollider.empty()) FallDownEffect();
  return kSecondsOfDebris;
}

void ExplodSpreadEffect::FallDownEffect() {
  // The blow that the first of several parts gets from above, to knock the others about.
  constexpr float kImpulse = 10, kHeight = 10, kRadius = 5;
  // The clips stop first, since a playing one could go on setting the poses that physics is to
  // drive.
  if (const auto own = Get<engine::ClipPlayer>()) own->Stop();
  for (const auto& player : Anims) player->Stop();
  for (const auto& collider : ExtraCollider) collider->SetEnabled(true);
  for (const auto& body : ExtraBody) Debris::Free(body->Object());
  if (ExtraBody.size() < 2) return;
  engine::RigidBody& first = *ExtraBody.front();
  first.AddExplosion(kImpulse, first.Object().Position() + engine::kUp * kHeight, kRadius, 0,
                     engine::ForceMode::Impulse);
}
