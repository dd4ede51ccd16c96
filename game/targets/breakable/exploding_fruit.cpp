/*
 * Bursts a target into pieces and can make it whole again. BurstingTarget records the resting pose
 * of each piece in OnCreate; Explode swaps the skin for the pieces and passes each to ThrowPiece,
 * and Reset puts them back. Subclasses change the flight by overriding ThrowPiece, and add their
 * own effects around Explode. After one burst, hasExploded makes Explode do nothing until Reset
 * clears it.
 */
#include "game/targets/breakable/exploding_fruit.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/particles.h"
#include "engine/scene/registration.h"
#include "engine/scene/scenes.h"
#include "game/battle/records/shoot_data.h"
#include "game/battle/view/shoot_view.h"
#include "game/data/tables/data_manager.h"
#include "game/targets/breakable/debris.h"
#include "game/targets/model/target_object.h"

using engine::Vec3;

namespace {

constexpr std::string_view kSkin = "Parts outer";
constexpr std::string_view kPieces = "Parts inner";
constexpr std::string_view kCommonPieces = "Parts common";

}  // namespace

ENGINE_REGISTER(BurstingTarget);
ENGINE_REGISTER(ExplodingFruit);
ENGINE_REGISTER(ExplodingKeyPig);

void BurstingTarget::Verify() {
  // ShowWhole uses these two children without a check, so they must exist; kCommonPieces may be
  // missing.
  for (const std::string_view child : {kSkin, kPieces}) Object().Child(child);
}

void BurstingTarget::OnCreate() {
  splashSounds = Object().GetAllInChildren<engine::SoundSource>(engine::Inactive::Include);
  // Left in the list, the waking sound could be picked at random for the burst.
  std::erase(splashSounds, AwakeSound);
  for (const std::string_view name : {kPieces, kCommonPieces}) {
    const auto group = Object().Find(name);
    if (!group) continue;
    for (const auto& piece : group->Children())
      pieces.push_back({piece, piece->LocalPosition(), piece->LocalRotation()});
  }
}

void BurstingTarget::OnFirstFrame() { Debris::Play(AwakeSound); }

void BurstingTarget::Explode(std::optional<Vec3> forceVector) {
  if (std::exchange(hasExploded, true)) return;
  if (AwakeSound) AwakeSound->Stop();
  Debris::PlayAny(splashSounds);
  // This also switches on the parent of the inner pieces, which must be active for their throws to
  // show.
  ShowWhole(false);
  for (const Piece& piece : pieces)
    ThrowPiece(*piece.object, forceVector.value_or(engine::kForward * defaultExplosionForce));
  if (splashEffect) engine::Particles::PlayAll(*splashEffect);
}

void BurstingTarget::ThrowPiece(engine::SceneObject& piece, Vec3 forceVector) {
  Debris::Blast(piece, (targetObj ? *targetObj->m_objShape : Object()).Rotation(), forceVector);
}

void BurstingTarget::Reset() {
  for (const Piece& piece : pieces) {
    // Stilled first, so that physics can't carry the piece away from its restored place. A piece
    // that was never thrown may have no body.
    if (const auto body = piece.object->Get<engine::RigidBody>()) body->kinematic = true;
    piece.object->SetLocalPosition(piece.position);
    piece.object->SetLocalRotation(piece.rotation);
  }
  ShowWhole(true);
  hasExploded = false;
}

void BurstingTarget::ShowWhole(bool whole) {
  Debris::ShowWhole(Object(), whole);
  if (extra_simple_c) extra_simple_c->SetEnabled(whole);
  // The common pieces are left alone here, so they aren't hidden while the target is whole.
  Object().Child(kSkin)->SetActive(whole);
  Object().Child(kPieces)->SetActive(!whole);
}

void ExplodingFruit::OnCreate() {
  BurstingTarget::OnCreate();
  if (goldCollison) goldCollison->SetPosition({});
}

void ExplodingFruit::ThrowPiece(engine::SceneObject& piece, Vec3 forceVector) {
  const engine::Quat facing = (targetObj ? Debris::CarrierOf(*targetObj, 1) : Object()).Rotation();
  // Only the strength of forceVector counts, not its direction: a length of 300 gives 300 along
  // the carrier's facing, 60 to 150 up and at most 150 sideways.
  Debris::Throw(piece, glm::length(forceVector) * Debris::ThrowDirection(facing, Debris::kLowSpread));
}

float ExplodingFruit::hit(Result sr, Shot data, int life, engine::Vec2 direction) {
  Explode();
  return kSecondsOfDebris;
}

float ExplodingFruit::death(Result sr, Shot data) {
  Explode();
  // A hit leaves these colliders on; death switches them off.
  for (const auto& collider : ExtraCollider) collider->SetEnabled(false);
  return kSecondsOfDebris;
}

void ExplodingFruit::FallDown() {
  // Nothing falls unless there are both a body and colliders for it to land on.
  if (!ExtraBody || ExtraCollider.empty()) return;
  for (const auto& collider : ExtraCollider) collider->SetEnabled(true);
  Debris::Free(ExtraBody->Object());
}

float ExplodingKeyPig::death(Result sr, Shot data) {
  // Read before Explode changes the scene. It is where the struck collider's object stands, not
  // the point of impact; without a collider, the pig's own position serves.
  const Vec3 place = (sr && sr->hitCollider ? sr->hitCollider->Object() : Object()).Position();
  Explode();
  if (const auto view = engine::Scenes::FindFirst<ShootView>()) view->OnDropKey(targetObj->m_targetData->ID, place);
  return kSecondsOfDebris;
}
