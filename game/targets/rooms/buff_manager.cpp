#include "game/targets/rooms/buff_manager.h"

#include "engine/scene/registration.h"

ENGINE_REGISTER(BuffManager);

bool BuffAttachManager::AttachBuff(int trigerBuffID, const std::vector<engine::Ref<TargetObject>>& monsterList,
                                   engine::Ref<TargetObject> emitterMonster, int playerAttack) {
  return !FindMonster(trigerBuffID, monsterList, emitterMonster).empty();
}
