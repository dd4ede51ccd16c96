/*
 * Holds what the stacked targets share: listening for releases and blasts, swapping the model for
 * its pieces, and scoring a break that no shot caused. A release frees the held bodies of the
 * targets it names, while a blast first releases everything and then leaves the effect on a target
 * in range to the subclass. Both handlers ignore a target whose model is hidden, so a broken one
 * does not react twice.
 */
#include "game/targets/physics/physic_play_target.h"

#include "engine/message/bus.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registration.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/core/game.h"
#include "game/targets/breakable/debris.h"
#include "game/targets/model/target_data.h"
#include "game/targets/model/target_object.h"
#include "game/targets/physics/physic_play_movers.h"

using engine::Bus;
using engine::Vec3;

ENGINE_REGISTER(PhysicPlayTarget);

void PhysicPlayTarget::OnCreate() {
  mModelRigis = model->GetAllInChildren<engine::RigidBody>();
  if (partsModel) partsModel->SetActive(false);
  Bus::ListenPermanently("OPEN_ALL_RIGIBODY", this, [this](const std::vector<int>& ids) { OnOpenRigibody(ids); });
  Bus::ListenPermanently("BOOM_DESTROY", this,
                         [this](Vec3 position, float range, float power) { OnBoomDestroy(position, range, power); });
}

// With ids {3, 5} a target whose targetDataID is 5 matches; with an empty list any target that has
// a targetObj does.
bool PhysicPlayTarget::IsNamedIn(const std::vector<int>& ids) const {
  return targetObj && (ids.empty() || std::ranges::count(ids, targetObj->m_shape->targetDataID) > 0);
}

// By the rule of IsNamedIn, a row whose openRigiBody is empty releases all whole targets.
void PhysicPlayTarget::ReleaseOthers() const { Bus::Broadcast("OPEN_ALL_RIGIBODY", targetObj->m_shape->openRigiBody); }

// Physics moves the bodies and not this object, so the first body tells where the model really is.
Vec3 PhysicPlayTarget::GetModelRigiPos() const {
  return (mModelRigis.empty() ? Object() : mModelRigis.front()->Object()).Position();
}

void PhysicPlayTarget::OnOpenRigibody(const std::vector<int>& ids) {
  if (!IsWhole() || !IsNamedIn(ids)) return;
  for (const auto& body : mModelRigis) {
    // A body that is not kinematic is already loose and keeps its motion.
    if (!body->kinematic) continue;
    Debris::Free(body->Object());
    if (const auto flier = body->Get<PhysicPlayParabolaCtrl>()) flier->OnOpenBezier();
  }
}

void PhysicPlayTarget::OnBoomDestroy(Vec3 position, float range, float power) {
  if (!IsWhole() || !targetObj || targetObj->IsDead() || !targetObj->isRealTarget) return;
  // The release comes before the range test, so even a target out of reach sets the stack loose,
  // and held bodies are free before a blast pushes them. The test is strict: at distance 5 a range
  // of 5 misses.
  Bus::Broadcast("OPEN_ALL_RIGIBODY", std::vector<int>());
  if (glm::distance(GetModelRigiPos(), position) < range) OnCaughtInBlast(position, range, power);
}

std::vector<engine::Ref<engine::SceneObject>> PhysicPlayTarget::SwapForPieces() {
  DeathEffect();
  if (!partsModel) return {};
  // The pieces are placed before they are shown, so they appear where the model has moved or
  // tipped to.
  if (!mModelRigis.empty()) {
    partsModel->SetPosition(mModelRigis.front()->Object().Position());
    partsModel->SetRotation(mModelRigis.front()->Object().Rotation());
  }
  partsModel->SetActive(true);
  return partsModel->Children();
}

// There is no call to ReleaseOthers, because OnBoomDestroy has already released everything.
void PhysicPlayTarget::ShatterInBlast(Vec3 position, float range) {
  constexpr float kSpeed = 50, kLift = 10;
  Retire();
  for (const auto& piece : SwapForPieces()) {
    Debris::Free(*piece).AddExplosion(kSpeed, position, range, kLift, engine::ForceMode::VelocityChange);
  }
}

void PhysicPlayTarget::Retire() {
  constexpr float kSecondsToEndCheck = 1;
  AddScore();
  targetObj->SetIsDead(true);
  targetObj->DestroyTargetDelay(displayTime);
  // Captures the mediator and not this component, which may be destroyed before the call comes.
  const auto checkForEnd = [mediator = targetObj->mediator()] {
    if (mediator) mediator->MatchEndForBottle();
  };
  corvane::Game::DelayedCall(nullptr, checkForEnd, kSecondsToEndCheck);
}

void PhysicPlayTarget::AddScore() const {
  const auto zones = targetObj->targetCtrl;
  const int worth = zones && !zones->colliders.empty() ? zones->colliders.front().score : 0;
  if (worth > 0) Debris::AddToScore(Debris::ShowFallScore(worth, GetModelRigiPos()));
}
