#pragma once

#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

class TargetManager;
class TargetObject;

/// Hands a monster's buff to the others of its room.
class BuffAttachManager {
 public:
  static BuffAttachManager& Instance() {
    static BuffAttachManager instance;
    return instance;
  }

  /// Gives the buff to every monster that `FindMonster` picks; false when there was none.
  bool AttachBuff(int trigerBuffID, const std::vector<engine::Ref<TargetObject>>& monsterList,
                  engine::Ref<TargetObject> emitterMonster, int playerAttack);
  /// The living monsters of the list, but the emitter, that can carry a buff.
  std::vector<engine::Ref<TargetObject>> FindMonster(int trigerBuffID,
                                                     const std::vector<engine::Ref<TargetObject>>& monsterList,
                                                     engine::Ref<TargetObject> emitterMonster);
};

/// The buffs that a monster carries. Haste makes it walk faster for a while, and a buff again keeps it up; mending
/// gives it back a share of its life.
class BuffManager : public engine::Component {
 public:
  static constexpr int kHaste = 1, kMend = 2;

  /// False for a buff that it does not know, or a dead monster.
  bool AddBuff(int buffID, int playerAttack);
  void Init(engine::Ref<TargetObject> obj);
  /// Ends every buff, and leaves the monster as it was without them.
  void DestroyAll();
  void CreateBuff(int buffID, engine::Ref<TargetManager> targetMgr, int round) {}
  bool IsHasted() const { return hasted; }

  float hasteFactor = 1.6f;
  float hasteSeconds = 3;
  float mendShare = 0.25f;
  std::string hasteEffect = "HasteSparks", mendEffect = "MendGlow";

 private:
  ENGINE_COMPONENT(BuffManager, hasteFactor, hasteSeconds, mendShare, hasteEffect, mendEffect);

  void OnDestroy() override { DestroyAll(); }
  void SetSpeed(float speed);
  engine::Routine Haste();

  engine::Ref<TargetObject> monster;
  float baseSpeed = 0;
  bool hasted = false;
  float hasteLeft = 0;
  engine::RoutineHandle hasting;
};
