/*
 * Handles targets that fall and break on the ground. A DropDownTarget shot in the air breaks and
 * releases the living ones of the round; when one of these lands, OnContactBegin kills it and
 * death scores it. mIsOnGround tells the two kinds of death apart, so it is set before the kill.
 * DropDownController is simpler: a hit, a death and a ground contact all lead to Crushing, which
 * acts once.
 */
#include "game/targets/physics/drop_down_target.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registration.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/records/player_info.h"
#include "game/battle/records/shoot_data.h"
#include "game/core/game.h"
#include "game/core/global.h"
#include "game/data/tables/data_manager.h"
#include "game/targets/breakable/debris.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"

ENGINE_REGISTER(DropDownTarget);
ENGINE_REGISTER(DropDownController);
ENGINE_REGISTER(FollowRotation);

float DropDownTarget::hit(Result sr, Shot data, int life, engine::Vec2 direction) {
  BreakApart(targetObj->m_objShape->Rotation());
  return displayTime;
}

float DropDownTarget::death(Result sr, Shot data) {
  BreakApart(targetObj->m_objShape->Rotation());
  // A landing scores but releases no others, so one shot does not set off a chain of releases.
  // Without shot data, a target that dies in the air just breaks.
  if (mIsOnGround) {
    Debris::Play(dropDownSound);
    ScoreLanding(sr ? sr->hitScore : 0);
  } else if (data) {
    DropDown(*data);
  }
  return displayTime;
}

void DropDownTarget::DropDown(const ShootData& data) const {
  for (const auto& target : targetObj->GetTargetMgr()->GetRoundTargets(data.round)) {
    const auto hanging = target->BehaviourAs<DropDownTarget>();
    if (hanging && target != targetObj && !target->IsDead()) hanging->OpenRigiAndDropDown();
  }
}

void DropDownTarget::OpenRigiAndDropDown() { Debris::Free(Object()); }

void DropDownTarget::OnContactBegin(const engine::Contact& contact) {
  // The exchange also filters out later ground contacts. A target that died before landing is
  // marked as well, but is not killed a second time.
  if (!Debris::IsOnLayer(*contact.other, "Ground") || std::exchange(mIsOnGround, true) || targetObj->IsDead()) return;
  // Has to come before Killed, so that the landing breaks with dropForce and dropMass and not with
  // the values for a shot.
  modifyDropInfo();
  targetObj->Killed(0, targetObj->mediator()->CurPlayer->curRound, targetObj->Life());
}

void DropDownTarget::modifyDropInfo() {
  ExplosionForce = dropForce;
  for (const auto& chunk : Chunks) chunk->GetOrAdd<engine::RigidBody>()->mass = dropMass;
}

void DropDownTarget::ScoreLanding(int zoneScore) const {
  constexpr int kTimedConstraint = 1;
  constexpr float kSecondsToEndCheck = 1;
  const int points = Debris::ShowFallScore(zoneScore, (damageTextTrans ? *damageTextTrans : Object()).Position());
  // Tested after ShowFallScore, so a level with this constraint gets that far but adds nothing to
  // the score and schedules no end check.
  if (Tables().GetChallengeDataByID(Global::currLevel())->ConstraintType == kTimedConstraint) return;
  if (!Debris::AddToScore(points)) return;
  // Captures the mediator instead of this target, and tests it when the call runs a second later,
  // since it may be gone by then.
  const auto checkForEnd = [mediator = targetObj->mediator()] {
    if (mediator) mediator->MatchEndForBottle();
  };
  corvane::Game::DelayedCall(nullptr, checkForEnd, kSecondsToEndCheck);
}

float DropDownController::death(Result sr, Shot data) {
  Crushing();
  return displayTime;
}

void DropDownController::OnContactBegin(const engine::Contact& contact) {
  if (Debris::IsOnLayer(*contact.other, "Ground")) Crushing();
}

void DropDownController::Crushing() {
  // A target that was hit can still touch the ground afterwards; the flag keeps its pieces from
  // being thrown again.
  if (std::exchange(mIsOnGround, true)) return;
  Debris::Play(dropDownSound);
  if (hidePartOuterAndChild) partsOuterRoot->SetActive(false);
  Debris::ShowWhole(*partsOuterRoot, false);
  partsInnerRoot->SetActive(true);
  for (const auto& piece : partsInnerRoot->Children()) {
    Debris::Throw(*piece,
                  explosionForce * Debris::ThrowDirection(targetObj->m_objShape->Rotation(), Debris::kLowSpread));
  }
}
