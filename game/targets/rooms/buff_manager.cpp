/*
 * Gives monsters a haste or a mend buff, and takes the haste off again. AttachBuff() filters the
 * monsters and calls AddBuff() on each one's own manager; a haste then lives in a routine that
 * counts hasteLeft down by frames. Init() must come first, since it stores the monster and the
 * speed that the haste returns to.
 */
#include "game/targets/rooms/buff_manager.h"

#include "engine/base/format.h"
#include "engine/navigation/nav_agent.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "game/modes/practice/practice_heamal_strans.h"
#include "game/targets/model/target_object.h"
#include "game/targets/monsters/enemy_controller.h"
#include "game/targets/monsters/room_monster.h"
#include "game/ui/kit/kit_utils.h"

ENGINE_REGISTER(BuffManager);

namespace {

constexpr std::string_view kEffectPath = "Prefabs/Effect/{0}";

void ShowOn(const TargetObject& monster, const std::string& effect, float seconds) {
  const auto at = monster.ModelCenter ? monster.ModelCenter : monster.m_objShape;
  if (!effect.empty() && at) ludra::Utils::PlayEffectWithName(engine::Format(kEffectPath, effect), at, seconds);
}

}  // namespace

std::vector<engine::Ref<TargetObject>> BuffAttachManager::FindMonster(
    int trigerBuffID, const std::vector<engine::Ref<TargetObject>>& monsterList,
    engine::Ref<TargetObject> emitterMonster) {
  std::vector<engine::Ref<TargetObject>> found;
  for (const auto& monster : monsterList) {
    if (monster && monster != emitterMonster && !monster->IsDead() && monster->BuffMgr) found.push_back(monster);
  }
  return found;
}

bool BuffAttachManager::AttachBuff(int trigerBuffID, const std::vector<engine::Ref<TargetObject>>& monsterList,
                                   engine::Ref<TargetObject> emitterMonster, int playerAttack) {
  bool given = false;
  for (const auto& monster : FindMonster(trigerBuffID, monsterList, emitterMonster)) {
    // AddBuff() stands on the left so that it runs for each monster; with `given` first, one
    // success would skip the rest.
    given = monster->BuffMgr->AddBuff(trigerBuffID, playerAttack) || given;
  }
  return given;
}

void BuffManager::Init(engine::Ref<TargetObject> obj) {
  monster = obj;
  baseSpeed = obj ? obj->MoveSpeed : 0;
}

bool BuffManager::AddBuff(int buffID, int playerAttack) {
  if (!monster || monster->IsDead()) return false;
  if (buffID == kHaste) {
    // A buff while hasted only keeps the haste up for longer.
    hasteLeft = hasteSeconds;
    // If hasteSeconds is 5 and 2 are left, a second haste sets the time to 5, not 7; the running
    // routine carries on, and the speed is not multiplied again.
    if (!hasted) {
      hasted = true;
      SetSpeed(baseSpeed * hasteFactor);
      ShowOn(*monster, hasteEffect, hasteSeconds);
      hasting = Start(Haste());
    }
    return true;
  }
  if (buffID == kMend) {
    if (monster->Life() >= monster->MaxLife) return true;
    // The cast drops the fraction: a share of 0.05 of 15 is 0.75 and would mend nothing, hence the
    // floor of 1.
    monster->AddLife(std::max(static_cast<int>(static_cast<float>(monster->MaxLife) * mendShare), 1));
    if (const auto info = RoomMonster::Of(*monster); info && info->lifebar) {
      info->lifebar->OnMonsterAttacked(monster->Life());
    }
    ShowOn(*monster, mendEffect, 0);
    return true;
  }
  return false;
}

engine::Routine BuffManager::Haste() {
  while (hasteLeft > 0) {
    co_await engine::NextFrame();
    hasteLeft -= engine::Time::Delta();
  }
  hasted = false;
  if (monster) SetSpeed(baseSpeed);
}

void BuffManager::SetSpeed(float speed) {
  monster->MoveSpeed = speed;
  const auto walker = monster->EnemyCtrl;
  // An agent at speed 0 is left there, so neither a haste nor its end sets a halted monster
  // moving.
  if (walker && walker->navMeshAgent && walker->navMeshAgent->speed > 0) walker->navMeshAgent->speed = speed;
}

void BuffManager::DestroyAll() {
  // A stopped routine does not reach its own ending, so the speed is put back here.
  hasting.Stop();
  hasteLeft = 0;
  if (std::exchange(hasted, false) && monster) SetSpeed(baseSpeed);
}
