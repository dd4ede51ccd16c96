/*
 * Bursts a nest on a hit as on death, both through Burst. Death alone, given a result and a
 * record, also sends the bees out through SendBees, which a subclass supplies.
 */
#include "game/targets/breakable/bee_nest.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particles.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "game/battle/records/shoot_data.h"
#include "game/targets/breakable/debris.h"
#include "game/targets/model/target_object.h"

ENGINE_REGISTER(BeeNest);

void BeeNest::OnCreate() {
  // The base call gathers the pieces that Explode throws; without it nothing would fly.
  BurstingTarget::OnCreate();
  ExplodeEffect->SetActive(false);
}

void BeeNest::OnFirstFrame() { Debris::Play(BeeFlying); }

void BeeNest::Burst() {
  Explode();
  for (const auto& collider : BlockColliders) collider->SetEnabled(false);
  SurroundEffect->Stop();
}

float BeeNest::hit(Result sr, Shot data, int life, engine::Vec2 direction) {
  Burst();
  return kSecondsOfDebris;
}

float BeeNest::death(Result sr, Shot data) {
  constexpr float kBurstSeconds = 1;
  Burst();
  ExplodeEffect->SetActive(true);
  engine::Tween::Delay(this, kBurstSeconds, [this] { ExplodeEffect->SetActive(false); }).On(&Object());
  // Stored before SendBees runs, because StingRecord stamps its records with curRound.
  if (data) curRound = data->round;
  // The buzzing goes on only if bees set out; without a result or a record, SendBees isn't even
  // called.
  if (!sr || !data || !SendBees(sr->hitRealPos)) BeeFlying->Stop();
  return kSecondsOfDebris;
}

std::shared_ptr<ShootData> BeeNest::StingRecord(TargetObject& victim, engine::Vec3 point, int score,
                                                engine::Ref<engine::Collider> collider) const {
  const auto& zones = victim.targetCtrl->colliders;
  // A sting without a collider is booked on the victim's first zone; if there are no zones, it
  // stays empty.
  if (!collider && !zones.empty()) collider = zones.front().collider;
  const auto shot = ShootData::GetData({}, {}, {}, {}, 0, EnvMaterials::None, HitObjectType::None, curRound);
  shot->listResults.push_back(ShootResult::GetData(victim.ID(), engine::kUp, point, 0, -1, score, collider, {1, 1}));
  shot->listResults.back()->targetObject = &victim;
  return shot;
}
