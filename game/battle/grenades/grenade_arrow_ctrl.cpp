/*
 * Drives a grenade from the arm's clip events to its explosion. The throw event detaches the
 * grenade and creates an arc, which then moves it frame by frame until it arrives or a collision
 * message names a living target's collider. The explosion scores at most one hit per eligible
 * target, records the shot as the player's current one and ends the round a moment later. An
 * existing arc is what marks a flight, so collisions before the throw or after the blast are
 * ignored.
 */
#include "game/battle/grenades/grenade_arrow_ctrl.h"

#include "engine/message/bus.h"
#include "engine/scene/registration.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/grenades/grenade_attack_range_ctrl.h"
#include "game/battle/grenades/grenade_blast.h"
#include "game/battle/records/player_info.h"
#include "game/battle/records/shoot_data.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/view/shoot_view.h"
#include "game/battle/weapons/arm_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/targets/model/target_manager.h"

ENGINE_REGISTER(GrenadeArrowCtrl, lashouhuan, rengshoulei);
ENGINE_REGISTER(GrenadeArrowCollisionHandler);

namespace {

constexpr std::string_view kCollisionMessage = "GRENADE_MOVE_COLLISION";

// The mediator is tested after the wait, since it may be gone by then.
engine::Routine FinishRoundSoon(engine::Ref<ShootMediator> mediator) {
  constexpr float kDelay = 0.1f;
  co_await engine::Seconds(kDelay);
  if (mediator) mediator->RoundFinish();
}

}  // namespace

void GrenadeArrowCtrl::OnCreate() {
  engine::Bus::ListenPermanently(kCollisionMessage, this,
                                 [this](engine::Ref<engine::Collider> col) { ArrowCollisionDestroy(col); });
  // The message that sends the ground marker back also shows the ring that lashouhuan hid.
  engine::Bus::ListenPermanently("GRENADE_SHOW_EFFECT", this, [this] { AimCancel(); });
}

void GrenadeArrowCtrl::OnFirstFrame() {
  constexpr float kLeadShare = 0.2f;
  mCollider = arrow->GetInChildren<engine::CapsuleCollider>();
  if (!mCollider) return;
  mCollider->SetEnabled(false);
  mCollider->height = attackHeight;
  mCollider->radius = attackRadius;
  // With the default height of 2, the centre lies 0.4 ahead along the forward axis.
  mCollider->center = engine::kForward * (kLeadShare * attackHeight);
}

void GrenadeArrowCtrl::lashouhuan() {
  Qel::Sound::SoundManager::Instance().Play("Grenade_pull");
  loop->SetActive(false);
}

void GrenadeArrowCtrl::rengshoulei() {
  if (!armCtrl || !armCtrl->mShooter) return;
  mShootView = armCtrl->mShooter->baseView;
  const PlayerInfo& player = *mShootView->mMediator->CurPlayer;
  // Kept from the moment of the throw, because the collision check and the blast both look up
  // targets by this round.
  mRound = player.curRound;
  const engine::Vec3 end = mShootView.As<ShootView>()->grenadeEffectCtrl->GetGrenadeEffectCenter();
  arrow->SetParent(nullptr);
  // Flight time is the straight distance over the speed: 30 units at speed 15 take 2 seconds,
  // however high the lob.
  arc.emplace(arrow->Position(), end, glm::distance(arrow->Position(), end) / player.ArrowSpeed());
}

void GrenadeArrowCtrl::OnFrame() {
  if (arc && arc->Carry(*arrow)) DestroyArrow();
}

void GrenadeArrowCtrl::ArrowCollisionDestroy(engine::Ref<engine::Collider> col) {
  if (!arc) return;
  const auto target = mShootView->targetMgr->foundTarget(mRound, col);
  if (target && !target->IsDead() && target->m_objShape && target->targetCtrl) DestroyArrow();
}

void GrenadeArrowCtrl::DestroyArrow() {
  // Clearing the arc first makes OnFrame and later collision messages return early, so one flight
  // explodes once.
  arc.reset();
  if (mShootView) StrikeTargets();
  GrenadeBlast::Show(arrow->Position());
  arrow->SetActive(false);
}

void GrenadeArrowCtrl::StrikeTargets() {
  if (mCollider) mCollider->SetEnabled(true);
  const auto data = GrenadeBlast::CreateShootData(mRound);
  const auto targets = GrenadeBlast::EligibleTargets(*mShootView->targetMgr, mRound);
  // A target that is skipped still uses up its number: if the second of three is missed, the hits
  // are numbered 0 and 2.
  for (int sequence = 0; sequence < std::ssize(targets); ++sequence) {
    TargetObject& target = *targets[sequence];
    const auto hit = target.IsDead() ? nullptr : GetNearestMaxScore(target);
    if (!hit) continue;
    target.MultiOnCollider(data, hit, sequence, TargetObject::GetAttackDamage(*data) * hit->hitScore);
    data->listResults.push_back(hit);
  }
  mShootView->mMediator->CurPlayer->SetCurShoot(data);
  Start(FinishRoundSoon(mShootView->mMediator));
}

std::shared_ptr<ShootResult> GrenadeArrowCtrl::GetNearestMaxScore(TargetObject& to) const {
  if (!mCollider) return nullptr;
  // Zones are tested by their position against the collider's bounds, not against its exact shape.
  const engine::Bounds volume = mCollider->WorldBounds();
  const auto hit = GrenadeBlast::HitOnBestZone(to, [&](engine::Vec3 zone) { return volume.Contains(zone); });
  if (hit) {
    hit->hitDirection = {1, 1};
    hit->targetObject = &to;
  }
  return hit;
}

void GrenadeArrowCollisionHandler::OnTriggerEnter(engine::Collider& other) {
  // It goes to every listening controller, and each one decides by its own arc whether it matters.
  engine::Bus::Broadcast(kCollisionMessage, engine::Ref<engine::Collider>(&other));
}
