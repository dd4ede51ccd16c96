/*
 * Joins a monster target to the components found in its shape, then carries out the template's
 * extras. Bind must come first, since the rest does nothing for lack of a monster. OnFrame starts
 * the warning, the shields and the swarm, while the blast and the cloud wait for a caller. Each of
 * these happens once, guarded by a flag that is raised before the work, so a failed start is not
 * tried again.
 */
#include "game/targets/monsters/room_monster.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/modes/practice/blasting_prompt_ctrl.h"
#include "game/modes/practice/practice_heamal_strans.h"
#include "game/modes/practice/room_battle.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/targets/monsters/buff_emitters.h"
#include "game/targets/monsters/enemy_controller.h"
#include "game/targets/monsters/monster_anim_controller.h"
#include "game/targets/monsters/skill_bullet_controller.h"
#include "game/targets/monsters/skill_controller.h"
#include "game/targets/rooms/battle_room_door_ctrl.h"
#include "game/targets/rooms/buff_manager.h"
#include "game/targets/zones/lifebar_manager.h"
#include "game/ui/kit/kit_utils.h"

ENGINE_REGISTER(RoomMonster);

namespace {

constexpr std::string_view kEffectPath = "Prefabs/Effect/{0}";

/// A monster that walks in waits behind the door of its path, in line behind those of its wave that came first.
void EnterByDoor(TargetObject& target, std::map<std::pair<int, int>, int>& queues) {
  constexpr float kSpread = 0.6f, kSpacing = 2.5f;
  const auto path = target.EnemyCtrl->Path();
  const auto door = path && path->roomDoor ? path->roomDoor->Object().Find("Spawn") : nullptr;
  // Without a path, a door or its spawn point, the monster stays where it was put.
  if (!door) return;
  // A new key starts at 0, so the third monster of a wave at one door gets place 2 and stands 2 *
  // 2.5 = 5 units along the spawn point's forward axis. The same map must be passed for the whole
  // wave, or places would repeat.
  const int place = queues[{target.mShootRound, door->Id()}]++;
  const engine::Vec3 at = door->Position() + door->Forward() * (kSpacing * static_cast<float>(place)) +
                          door->Right() * engine::Random::Range(-kSpread, kSpread);
  target.SetPos(at.x, at.y, at.z, true);
}

}  // namespace

// Each part is optional: a shape without a RoomMonster keeps the target's own settings, and one
// without a walker gets neither a place at the door nor a life bar.
void RoomMonster::Bind(engine::Ref<TargetObject> target, std::map<std::pair<int, int>, int>& queues) {
  engine::SceneObject& shape = *target->m_objShape;
  const auto info = shape.GetInChildren<RoomMonster>(engine::Inactive::Include);
  if (info) {
    info->monster = target;
    target->mMonsterType = info->monsterType;
    target->monsterPathType = info->pathType;
    target->passDoorTime = info->passDoorTime;
    target->ShowSound = info->showSound;
    target->MoveEffect = info->moveEffect;
    target->MoveEffectAttach = info->moveEffectAttach;
    target->MoveSound = info->moveSound;
  }
  // A speed that is already set wins over the table's.
  if (target->MoveSpeed <= 0) target->MoveSpeed = target->m_targetData->MoveSpeed;
  target->EnemyCtrl = shape.GetInChildren<EnemyController>(engine::Inactive::Include);
  const auto animation = shape.GetInChildren<MonsterAnimController>(engine::Inactive::Include);
  const auto skills = shape.GetInChildren<SkillController>(engine::Inactive::Include);
  target->AnimCtrl = animation;
  target->SkillCtrl = skills;
  target->BuffMgr = shape.GetInChildren<BuffManager>(engine::Inactive::Include);
  if (animation) animation->Monster = target;
  if (skills) skills->Init(target);
  if (target->BuffMgr) target->BuffMgr->Init(target);
  if (!target->EnemyCtrl) return;
  target->EnemyCtrl->Init(target, target->mShootRound);
  // Asks the walker for its path, so it has to follow the walker's Init.
  EnterByDoor(*target, queues);
  // Made only if there is none yet, and only for a walker that has a place for it.
  if (info && !info->lifebar && target->EnemyCtrl->hpBarPos) info->lifebar = LifebarManager::CreatEnemyLifebar(target);
}

engine::Ref<RoomMonster> RoomMonster::Of(const TargetObject& target) {
  return target.m_objShape ? target.m_objShape->GetInChildren<RoomMonster>(engine::Inactive::Include) : nullptr;
}

void RoomMonster::OnFrame() {
  // The warning and the swarm come with the monster through its door, not before.
  if (!monster || monster->IsDead() || !monster->EnemyCtrl) return;
  // The flag is exchanged only if the first test holds, so it stays down for a monster without a
  // blast. The same goes for the two below.
  if (IsBlasting() && !std::exchange(warned, true)) monster->blastTipCtrl = LifebarManager::CreatBlastTip(monster);
  if (shieldCount > 0 && !std::exchange(shielded, true)) RaiseShields();
  if (!swarm.empty() && !std::exchange(swarmed, true)) {
    if (const auto emitter = engine::Spawn(engine::Format(kEffectPath, swarm))->Get<HornetController>()) {
      emitter->InitData(monster, monster->GetTargetMgr(), swarmBuff, monster->mShootRound, 0);
    }
  }
}

// With no table row or no target manager no shield is raised, and the monster can be harmed from
// the start.
void RoomMonster::RaiseShields() {
  const corvane::TargetDataDefine* row = Tables().GetTargetDataByID(shieldRow);
  const auto targets = monster->GetTargetMgr();
  if (!row || !targets) return;
  for (int i = 0; i < shieldCount; ++i) {
    const auto shield =
        targets->LoadTree(*row, {.father = monster, .round = monster->mShootRound, .isNecessary = false});
    if (!shield) continue;
    shield->Activate();
    // Spread evenly over the circle: three shields start at 0, 120 and 240 degrees. One that fails
    // to load leaves its gap, as the angle goes by the index.
    const float from = 360.0f * static_cast<float>(i) / static_cast<float>(shieldCount);
    if (const auto guard = shield->BehaviourAs<SkillBulletController>()) {
      guard->Guard(monster, shieldRadius, from, shieldDefence);
    }
    shields.push_back(shield);
  }
}

// Shields that were shot down stay in the list and are passed over here. One living shield is
// enough, and an empty list means no protection.
bool RoomMonster::IsShielded() const {
  return std::ranges::any_of(shields, [](const auto& shield) { return shield && !shield->IsDead(); });
}

// Does not check that the monster is dead, so the caller must pick the moment. The flag is tested
// last, so a call before Bind does not use up the one cloud.
void RoomMonster::LeaveCloud() {
  if (cloud.empty() || !monster || std::exchange(clouded, true)) return;
  const auto spawned = engine::Spawn(engine::Format(kEffectPath, cloud));
  spawned->SetPosition(monster->getWorldPos());
  if (const auto gas = spawned->Get<N2Controller>()) {
    gas->InitData(monster->GetTargetMgr(), cloudRadius, cloudBuff, monster->mShootRound);
  }
}

void RoomMonster::GoOff(bool atPlayer) {
  // Raised before any damage is dealt, so that if a death below leads back here, the second call
  // ends at once.
  if (!monster || std::exchange(wentOff, true)) return;
  // Stored ahead of the kill, so that whatever the death sets off can already ask WentOffAtPlayer.
  wentOffAtPlayer = atPlayer;
  // Taken off the monster first, so nothing finds the warning there once it has exploded.
  if (const auto warning = std::exchange(monster->blastTipCtrl, nullptr)) warning->OnExplode();
  const engine::Vec3 at = monster->ModelCenter ? monster->ModelCenter->Position() : monster->getWorldPos();
  if (!blastEffect.empty()) ludra::Utils::PlayEffectWithName(engine::Format(kEffectPath, blastEffect), at, 0);
  if (!blastSound.empty()) Qel::Sound::SoundManager::Instance().Play(blastSound);
  const int round = monster->mShootRound;
  if (atPlayer) {
    if (const auto battle = RoomBattle::Current()) battle->HurtPlayer(blastDamage);
    // The monster takes its whole remaining life as damage, and at least 1: a life of 30 gives 30,
    // and a life of 0 gives 1.
    if (!monster->IsDead()) monster->Killed(0, round, std::max(monster->Life(), 1));
  } else if (splashDamage > 0) {
    monster->KilledWithRadius(round, splashDamage, blastRadius);
  }
}
