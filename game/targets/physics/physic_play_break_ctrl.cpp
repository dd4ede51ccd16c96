/*
 * Breaks stacked targets, whether they are shot, fall, or are struck by a collision or a blast.
 * Except for an explosive block that is shot, a breaking target swaps its model for loose pieces
 * through SwapForPieces and then pushes them. A hidden model is what marks a target as broken. A
 * block therefore hides its model before it broadcasts anything, so that its own message finds
 * IsWhole false and passes it by, which also lets a chain of explosions come to an end.
 */
#include "game/targets/physics/physic_play_break_ctrl.h"

#include "engine/audio/sound_source.h"
#include "engine/base/random.h"
#include "engine/message/bus.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/particles.h"
#include "engine/scene/registration.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/records/player_info.h"
#include "game/battle/records/shoot_data.h"
#include "game/targets/breakable/debris.h"
#include "game/targets/model/target_object.h"

using engine::Random;
using engine::Vec3;

namespace {

void PlayEffectAt(engine::Ref<engine::SceneObject> effect, Vec3 position) {
  if (!effect) return;
  effect->SetPosition(position);
  effect->SetActive(true);
  engine::Particles::PlayAll(*effect);
}

}  // namespace

ENGINE_REGISTER(PhysicPlayBreakCtrl);
ENGINE_REGISTER(PhysicPlayBottleCtrl);

float PhysicPlayBreakCtrl::death(Result sr, Shot data) {
  if (!IsWhole()) return displayTime;
  if (IsExplosive()) {
    // It goes up whole, in its own blast.
    DeathEffect();
    // DeathEffect has to come first: with the model hidden, OnBoomDestroy turns this block away
    // from its own blast.
    Detonate();
  } else {
    Crushing(Debris::CarrierOf(*targetObj, 2).Forward());
    ReleaseOthers();
  }
  return displayTime;
}

void PhysicPlayBreakCtrl::DeathTarget(Vec3 direction) {
  if (!IsWhole()) return;
  Retire();
  Crushing(direction);
  // Crushing has hidden the model by now, so neither broadcast acts on this block again.
  IsExplosive() ? Detonate() : ReleaseOthers();
}

void PhysicPlayBreakCtrl::Detonate() const {
  engine::Bus::Broadcast("BOOM_DESTROY", GetModelRigiPos(), boomRange, boomPower);
}

void PhysicPlayBreakCtrl::DeathEffect() {
  Debris::Play(mAudioSource);
  PlayEffectAt(effect, GetModelRigiPos());
  model->SetActive(false);
}

// For an unturned block pushed along (1, 0, 0), draws of a = 0.2 and b = -0.3 give (1, 0.2, -0.3).
// The result is not normalized, so scatter also makes the impulse a little stronger.
Vec3 PhysicPlayBreakCtrl::PieceDirection(Vec3 direction) const {
  // Only a push along one of the world's axes scatters, across the block's own two other axes.
  constexpr float kAlongAxis = 0.95f;
  const float a = Random::Range(-explosionRandom, explosionRandom);
  const float b = Random::Range(-explosionRandom, explosionRandom);
  if (direction.x > kAlongAxis) return direction + a * Object().Up() + b * Object().Forward();
  if (direction.y > kAlongAxis) return direction + a * Object().Forward() + b * Object().Right();
  if (direction.z > kAlongAxis) return direction + a * Object().Up() + b * Object().Right();
  return direction;
}

void PhysicPlayBreakCtrl::Crushing(Vec3 direction) {
  // Without a partsModel the list is empty and only the death effect plays.
  for (const auto& piece : SwapForPieces()) {
    Debris::Free(*piece).AddForce(explosionForce * PieceDirection(direction), engine::ForceMode::Impulse);
  }
}

void PhysicPlayBreakCtrl::OnCaughtInBlast(Vec3 position, float range, float power) {
  // A chain blast: its pieces are not pushed, only its own blast is.
  if (IsExplosive()) return DeathTarget(Vec3());
  if (partsModel) return ShatterInBlast(position, range);
  // A block without pieces is thrown rather than broken: it is not retired, scores nothing here
  // and can still be shot.
  for (const auto& body : mModelRigis) {
    body->Halt();
    body->AddExplosion(power, position, range);
  }
}

float PhysicPlayBottleCtrl::death(Result sr, Shot data) {
  if (!IsWhole()) return displayTime;
  if (!mIsOnGround) ReleaseOthers();
  Crushing(sr.get());
  if (mIsOnGround) {
    AddScore();
    targetObj->mediator()->MatchEndForBottle();
  }
  return displayTime;
}

// The flag is set before Killed, because death, Crushing and DeathEffect choose between shot and
// fall by it. Later contacts with the ground find it set and return, so a fall counts once.
void PhysicPlayBottleCtrl::KilledByDropDown() {
  if (std::exchange(mIsOnGround, true) || targetObj->IsDead()) return;
  targetObj->Killed(0, targetObj->mediator()->CurPlayer->curRound, targetObj->Life());
}

void PhysicPlayBottleCtrl::DeathEffect() {
  Debris::Play(mIsOnGround ? dropDownSound : shootSound);
  if (!mIsOnGround) PlayEffectAt(hitEffect, GetModelRigiPos());
  model->SetActive(false);
}

void PhysicPlayBottleCtrl::Crushing(const ShootResult* sr) {
  for (const auto& piece : SwapForPieces()) {
    if (mIsOnGround) piece->GetOrAdd<engine::RigidBody>()->mass = dropMass;
    Debris::Throw(*piece, (mIsOnGround ? dropForce : ExplosionForce) * PieceDirection(sr));
  }
}

// A can hit straight from below has away = (0, 1, 0), which at the default rate adds 0.5 upwards.
// Without a shot result there is no hit point, so a can then scatters like a bottle.
Vec3 PhysicPlayBottleCtrl::PieceDirection(const ShootResult* sr) const {
  constexpr Debris::Spread kGroundSpread{0.1f, 0.3f, 0.8f};
  // The pieces lean up and aside by the world's axes, however the bottle stood.
  const auto lean = [](Debris::Spread spread) { return Debris::ThrowDirection({}, spread) - engine::kForward; };
  if (mIsOnGround) return lean(kGroundSpread);
  const Vec3 ahead = targetObj->m_objShape->Forward();
  if (!isCanned || !sr) return ahead + lean(Debris::kLowSpread);
  const Vec3 away = engine::Normalized(GetModelRigiPos() - sr->hitRealPos);
  return ahead + lean({cannedMinUp, cannedMaxUp, 0}) + cannedRealExploreRate * away;
}
