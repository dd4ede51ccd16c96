/*
 * Supplies the steps of an explosion that do not depend on how the grenade travelled: an empty
 * shot record, the round's living targets, the choice of one zone per target, and the effect. The
 * caller passes its own reach test, and it is also the caller that deals the damage and adds hits
 * to the record.
 */
#include "game/battle/grenades/grenade_blast.h"

#include "engine/asset/resources.h"
#include "engine/physics/collider.h"
#include "engine/scene/object_template.h"
#include "game/battle/records/shoot_data.h"
#include "game/core/sound/sound_manager.h"
#include "game/targets/model/target_manager.h"
#include "game/ui/effects/delay_disable.h"

std::shared_ptr<ShootData> GrenadeBlast::CreateShootData(int round) {
  const auto data = ShootData::GetData({}, {}, {}, {}, 0, EnvMaterials::None, HitObjectType::None, round);
  data->hitDamage = data->baseDamage = 1;
  data->hitCrit = 0;
  data->hitAccuracy = 100;
  return data;
}

std::vector<engine::Ref<TargetObject>> GrenadeBlast::EligibleTargets(const TargetManager& targetMgr, int round) {
  auto targets = targetMgr.GetRoundTargets(round);
  // The list is a copy, so erasing from it leaves the manager's targets alone.
  std::erase_if(targets, [](const engine::Ref<TargetObject>& target) {
    return target->IsDead() || !target->m_objShape || !target->targetCtrl ||
           target->TcType() != TargetObject::ObstacleType::None;
  });
  return targets;
}

std::shared_ptr<ShootResult> GrenadeBlast::HitOnBestZone(const TargetObject& target,
                                                         const std::function<bool(engine::Vec3)>& reaches) {
  // Zones that score zero or less are skipped, except on a roll droid.
  const bool anyScoreCounts = target.aniPlayer && target.aniPlayer->IsRollDroid();
  const corvane::TargetColliderEntity* best = nullptr;
  for (const auto& zone : target.targetCtrl->colliders) {
    if (!zone.collider || (zone.score <= 0 && !anyScoreCounts) || !reaches(zone.collider->Object().Position()))
      continue;
    // The highest positive score wins, and the first among equals: of 6, 9 and 9 the second zone
    // is taken.
    if (!best || (best->score > 0 && zone.score > best->score)) best = &zone;
  }
  if (!best) return nullptr;
  return ShootResult::GetData(target.ID(), {}, best->collider->Object().Position(), 0, -1, best->score, best->collider);
}

void GrenadeBlast::Show(engine::Vec3 position) {
  Qel::Sound::SoundManager::Instance().Play("Grenade_boom");
  // The blast still lands without its effect.
  const auto effect = engine::Resources::Load<engine::ObjectTemplate>("Prefabs/Effect/fx_grenade_drum");
  if (effect) effect->Instantiate()->Get<DelayDisable>()->PlayEff(position);
}
