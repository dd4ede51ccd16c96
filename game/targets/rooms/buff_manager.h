#pragma once

#include <vector>

#include "engine/scene/component.h"

class TargetManager;
class TargetObject;

/// Hands a monster's buff to the others of its room. No buff passes between monsters yet.
class BuffAttachManager {
 public:
  static BuffAttachManager& Instance() {
    static BuffAttachManager instance;
    return instance;
  }

  bool AttachBuff(int trigerBuffID, const std::vector<engine::Ref<TargetObject>>& monsterList,
                  engine::Ref<TargetObject> emitterMonster, int playerAttack);
  std::vector<engine::Ref<TargetObject>> FindMonster(int trigerBuffID,
                                                     const std::vector<engine::Ref<TargetObject>>& monsterList,
                                                     engine::Ref<TargetObject> emitterMonster) {
    return {};
  }
};

/// The buffs that a monster carries; it accepts them and is not changed by them.
class BuffManager : public engine::Component {
 public:
  bool AddBuff(int buffID, int playerAttack) { return true; }
  void Init(engine::Ref<TargetObject> obj) {}
  void DestroyAll() {}
  void CreateBuff(int buffID, engine::Ref<TargetManager> targetMgr, int round) {}

 private:
  ENGINE_COMPONENT(BuffManager);
};
