#include "game/targets/monsters/room_monster.h"

#include "engine/base/random.h"
#include "engine/scene/registration.h"
#include "game/data/tables/data_manager.h"
#include "game/modes/practice/practice_heamal_strans.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/targets/monsters/enemy_controller.h"
#include "game/targets/monsters/monster_anim_controller.h"
#include "game/targets/monsters/skill_controller.h"
#include "game/targets/rooms/battle_room_door_ctrl.h"
#include "game/targets/rooms/buff_manager.h"
#include "game/targets/zones/lifebar_manager.h"

ENGINE_REGISTER(RoomMonster);

namespace {

/// A monster that walks in waits behind the door of its path, in line behind those of its wave that came first.
void EnterByDoor(TargetObject& target, std::map<std::pair<int, int>, int>& queues) {
  constexpr float kSpread = 0.6f, kSpacing = 2.5f;
  const auto path = target.EnemyCtrl->Path();
  const auto door = path && path->roomDoor ? path->roomDoor->Object().Find("Spawn") : nullptr;
  if (!door) return;
  const int place = queues[{target.mShootRound, door->Id()}]++;
  const engine::Vec3 at = door->Position() + door->Forward() * (kSpacing * static_cast<float>(place)) +
                          door->Right() * engine::Random::Range(-kSpread, kSpread);
  target.SetPos(at.x, at.y, at.z, true);
}

}  // namespace

void RoomMonster::Bind(engine::Ref<TargetObject> target, std::map<std::pair<int, int>, int>& queues) {
  engine::SceneObject& shape = *target->m_objShape;
  const auto info = shape.GetInChildren<RoomMonster>(engine::Inactive::Include);
  if (info) {
    target->mMonsterType = info->monsterType;
    target->monsterPathType = info->pathType;
    target->passDoorTime = info->passDoorTime;
    target->ShowSound = info->showSound;
    target->MoveEffect = info->moveEffect;
    target->MoveEffectAttach = info->moveEffectAttach;
    target->MoveSound = info->moveSound;
  }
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
  EnterByDoor(*target, queues);
  if (info && !info->lifebar && target->EnemyCtrl->hpBarPos) info->lifebar = LifebarManager::CreatEnemyLifebar(target);
}
