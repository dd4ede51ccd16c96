#include "game/targets/monsters/be_attack_controller.h"

#include <algorithm>

#include "engine/asset/resources.h"
#include "engine/audio/sound_source.h"
#include "engine/base/format.h"
#include "engine/message/bus.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particles.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/records/player_info.h"
#include "game/battle/records/shoot_data.h"
#include "game/core/game.h"
#include "game/core/sound/sound_manager.h"
#include "game/modes/practice/blasting_prompt_ctrl.h"
#include "game/modes/practice/practice_heamal_strans.h"
#include "game/modes/practice/room_battle.h"
#include "game/targets/breakable/debris.h"
#include "game/targets/figures/break_effects.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/targets/monsters/enemy_controller.h"
#include "game/targets/monsters/monster_anim_controller.h"
#include "game/targets/monsters/room_monster.h"
#include "game/targets/monsters/skill_bullet_controller.h"
#include "game/targets/monsters/skill_controller.h"
#include "game/targets/rooms/buff_manager.h"
#include "game/targets/zones/hp_manager.h"
#include "game/targets/zones/lifebar_manager.h"
#include "game/ui/kit/kit_utils.h"

ENGINE_REGISTER(BeAttackController, Explode, PlayDeathEffect);

void BeAttackController::OnFirstFrame() {
  if (splashSounds.size() > 1 && Qel::Sound::SoundManager::Instance().IsSoundOn()) Debris::Play(splashSounds[1]);
  if (partsInnerRoot && partsInnerRoot->ChildCount() > 0) {
    for (const auto& part : partsInnerRoot->Children()) {
      mOrigPositions[part.Get()] = part->LocalPosition();
      mOrigRotations[part.Get()] = part->LocalRotation();
    }
  } else {
    useBreakEffect = true;
  }
}

namespace {

engine::Ref<PracticeHeamalStrans> LifebarOf(const TargetObject& target) {
  const auto info =
      target.m_objShape ? target.m_objShape->GetInChildren<RoomMonster>(engine::Inactive::Include) : nullptr;
  return info ? info->lifebar : nullptr;
}

}  // namespace

void BeAttackController::CloseMonster(TargetObject& target) {
  if (target.hpManger) target.hpManger->OnDie();
  if (const auto bar = LifebarOf(target)) bar->OnMonsterDie();
  if (target.EnemyCtrl) target.EnemyCtrl->OnDie();
  if (const auto skills = target.SkillCtrl.As<SkillController>()) skills->DestroyAll();
  if (target.blastTipCtrl) target.blastTipCtrl->OnExplode();
  if (target.BuffMgr) target.BuffMgr->DestroyAll();
}

float BeAttackController::death(Result sr, Shot data) {
  constexpr float kResult = 2;
  if (!targetObj || targetObj->TcType() != TargetObject::ObstacleType::CSMonster) return kResult;
  CloseMonster(*targetObj);
  const auto info = RoomMonster::Of(*targetObj);
  if (info && info->IsBlasting()) info->GoOff(false);
  if (info) info->LeaveCloud();
  DestroyChildShield(targetObj->mShootRound);
  // A monster that blew itself up at the player leaves no gold.
  if (!info || !info->WentOffAtPlayer()) ludra::Utils::PlayEffectWithName(kGoldEffect, Object().Position(), 0);
  if (sr && data) {
    if (data->hitDamage <= 0) data->hitDamage = std::max(TargetObject::GetAttackDamage(*data), 1);
    LifebarManager::CreatFloatText(sr, data, targetObj);
  }
  if (const auto animation = targetObj->AnimCtrl.As<MonsterAnimController>()) animation->PlayDeath();
  if (const auto battle = targetObj->mediator(); battle && battle->CurPlayer) ++battle->CurPlayer->kill;
  if (const auto room = RoomBattle::Current()) room->OnMonsterDied(*targetObj);
  engine::Bus::Broadcast("CHECK_MATCHEND");
  return kResult;
}

float BeAttackController::hit(Result sr, Shot data, int life, engine::Vec2 direction) {
  // Every hit shows what it took off; the animation's own flinch is left to the target.
  if (!sr || !data || !targetObj) return 0;
  if (const auto bar = LifebarOf(*targetObj)) bar->OnMonsterAttacked(life);
  if (data->hitDamage <= 0) data->hitDamage = std::max(TargetObject::GetAttackDamage(*data), 1);
  LifebarManager::CreatFloatText(sr, data, targetObj);
  return 0;
}

void BeAttackController::Explode() {
  Debris::PlayAny(splashSounds);
  if (partsOuterRoot) partsOuterRoot->SetActive(false);
  if (useBreakEffect) {
    const engine::Vec3 centre =
        targetObj && targetObj->ModelCenter ? targetObj->ModelCenter->Position() : Object().Position();
    WoodBreakEffectController::WoodBreakEffect(defaultExplosionForce, centre, woodScale);
    return;
  }
  partsInnerRoot->SetActive(true);
  OtherExplode(defaultExplosionForce);
}

void BeAttackController::OtherExplode(float force) {
  const engine::SceneObject& facing = targetObj && targetObj->m_objShape ? *targetObj->m_objShape : Object();
  for (const auto& part : partsInnerRoot->Children()) {
    if (!mOrigPositions.contains(part.Get())) continue;
    Debris::Blast(*part, facing.Rotation(), engine::kForward * force);
  }
}

void BeAttackController::PlayDeathEffect(float delayTime) {
  if (!deathFx) return;
  corvane::Game::DelayedCall(
      this,
      [effect = deathFx] {
        if (!effect) return;
        effect->SetActive(true);
        effect->Destroy(engine::Particles::PlayAll(*effect));
      },
      delayTime);
}

void BeAttackController::DestroyChildShield(int round) {
  if (!targetObj || !targetObj->GetTargetMgr()) return;
  for (const auto& target : targetObj->GetTargetMgr()->GetRoundTargets(round)) {
    if (target->IsDead() || target->TcType() != TargetObject::ObstacleType::CSMonsterBullet) continue;
    const auto bullet = target->BehaviourAs<SkillBulletController>();
    if (!bullet || !bullet->IsDefenceBullet() || !target->FatherObj || target->FatherObj->ID() != targetObj->ID()) {
      continue;
    }
    target->Killed(0, round, target->Life());
  }
}

engine::Ref<engine::SceneObject> BeAttackController::DisplayUnTarget(const std::string& name, engine::Vec3 pos) {
  if (!targetObj || name.empty()) return nullptr;
  const auto original = engine::Resources::Load<engine::ObjectTemplate>(engine::Format("Prefabs/Targets/{0}", name));
  if (!original) return nullptr;
  const auto spawned = original->Instantiate();
  spawned->SetName(name);
  spawned->SetPosition(pos);
  return spawned;
}
