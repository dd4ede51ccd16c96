/*
 * Flies a thrown grenade along an arc and, on landing or first contact, hits each living target
 * that has a zone within the radius. InitData starts the flight by filling arc, and OnFrame and
 * OnContactBegin act only while it is filled. Explode then applies the hits, adds their points to
 * the battle score, shows the blast and destroys the object.
 */
#include "game/battle/grenades/explode_mono.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/registration.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/grenades/grenade_blast.h"
#include "game/battle/records/player_info.h"
#include "game/battle/records/shoot_data.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/view/shoot_view.h"
#include "game/data/attributes/cache_data_class.h"
#include "game/data/state/battle_data_source.h"
#include "game/targets/model/target_manager.h"

ENGINE_REGISTER(ExplodeMono);

namespace {

/// Adds a hit to the score, and soon asks whether it has decided the match.
void Score(const TargetObject& target, engine::Vec3 shownAt, int zoneScore) {
  constexpr float kEndCheckDelay = 0.2f;
  const engine::Ref<ShootMediator> mediator = target.mediator();
  // The fraction is dropped for each hit separately: 7 at 1.5 adds 10.
  const int score = static_cast<int>(zoneScore * corvane::CacheDataClass::GetScoreMagnification());
  BattleDataSource& battle = BattleDataSource::Instance();
  battle.SetCurrentScore(battle.CurrentScore() + score);
  BattleDataSource::CreatTextUI(fmt::format("+{}", score), shownAt, mediator->view->shooter->GetEyeCamera());
  // Each hit queues its own check. The lambda holds its own mediator reference, since it runs
  // after this function has returned.
  mediator->Later(kEndCheckDelay, [mediator] { mediator->MatchEndForBottle(); });
}

}  // namespace

void ExplodeMono::InitData(engine::Vec3 endPos, float setpTime) {
  Object().SetParent(nullptr);
  // In the hand it was drawn over the world; now it is part of it.
  Object().SetLayerRecursively(engine::QueryFilter::kIgnoreRaycastLayer);
  // The arc starts from the position after detaching from the hand.
  arc.emplace(Object().Position(), endPos, setpTime);
  if (flightEffect) flightEffect->SetActive(true);
  SetEnabled(true);
  rigidbody->kinematic = false;
}

void ExplodeMono::OnFrame() {
  if (arc && arc->Carry(Object())) Explode();
}

void ExplodeMono::OnContactBegin(const engine::Contact&) {
  // Contacts before the throw are ignored, as arc is still empty.
  if (arc) Explode();
}

void ExplodeMono::Explode() {
  constexpr int kDamage = 100;
  // Cleared first, so that a contact or frame arriving later can't set it off again.
  arc.reset();
  const BattleDataSource& battle = BattleDataSource::Instance();
  const auto data = GrenadeBlast::CreateShootData(battle.curPlayer->curRound);
  const auto targets = GrenadeBlast::EligibleTargets(*battle.targetManager, data->round);
  for (int sequence = 0; sequence < std::ssize(targets); ++sequence) {
    TargetObject& target = *targets[sequence];
    const auto hit = target.IsDead() ? nullptr : GetNearestMaxScore(target);
    if (!hit) continue;
    // Read before the damage is applied, so the score pops up where the target was when hit.
    const engine::Vec3 position = target.targetCtrl->Object().Position();
    target.MultiOnCollider(data, hit, sequence, kDamage);
    data->listResults.push_back(hit);
    Score(target, position, hit->hitScore);
  }
  GrenadeBlast::Show(Object().Position());
  Object().Destroy();
}

std::shared_ptr<ShootResult> ExplodeMono::GetNearestMaxScore(TargetObject& to) const {
  // The distance must be strictly smaller: with a radius of 10, a zone exactly 10 away is out of
  // reach.
  return GrenadeBlast::HitOnBestZone(
      to, [this](engine::Vec3 zone) { return glm::distance(zone, Object().Position()) < explodeRadius; });
}
