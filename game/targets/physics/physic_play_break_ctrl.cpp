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
  Crushing(IsExplosive() ? engine::kUp : Debris::CarrierOf(*targetObj, 2).Forward());
  IsExplosive() ? Detonate() : ReleaseOthers();
  return displayTime;
}

void PhysicPlayBreakCtrl::DeathTarget(Vec3 direction) {
  if (!IsWhole()) return;
  Retire();
  Crushing(direction);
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

void PhysicPlayBreakCtrl::Crushing(Vec3 direction) {
  const engine::Quat facing = engine::LookRotation(direction);
  for (const auto& piece : SwapForPieces()) {
    const float across = Random::Range(-explosionRandom, explosionRandom);
    const Vec3 scatter = facing * Vec3(across, Random::Range(-explosionRandom, explosionRandom), 0);
    Debris::Free(*piece).AddForce(explosionForce * (direction + scatter), engine::ForceMode::Impulse);
  }
}

void PhysicPlayBreakCtrl::OnCaughtInBlast(Vec3 position, float range, float power) {
  if (IsExplosive()) return DeathTarget(engine::kUp);
  if (partsModel) return ShatterInBlast(position, range);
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

Vec3 PhysicPlayBottleCtrl::PieceDirection(const ShootResult* sr) const {
  constexpr Debris::Spread kGroundSpread{0.1f, 0.3f, 0.8f};
  if (mIsOnGround) return Debris::ThrowDirection({}, kGroundSpread) - engine::kForward;
  const engine::Quat facing = targetObj->m_objShape->Rotation();
  if (!isCanned || !sr) return Debris::ThrowDirection(facing, Debris::kLowSpread);
  const Vec3 away = engine::Normalized(GetModelRigiPos() - sr->hitRealPos);
  return Debris::ThrowDirection(facing, {cannedMinUp, cannedMaxUp, 0}) + cannedRealExploreRate * away;
}
