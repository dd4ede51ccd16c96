#pragma once

#include "engine/scene/object_template.h"

namespace engine {
class SoundSource;
}

class TargetManager;
class TargetObject;

/// A swarm of hornets that a monster lets loose: for eight seconds it hands its buff to the monster's companions once a
/// second.
class HornetController : public engine::Component {
 public:
  static constexpr float kSwarmSeconds = 8;

  void InitData(engine::Ref<TargetObject> emitter, engine::Ref<TargetManager> targetMgr, int buffID, int round,
                int playerAttack);
  void AddBuff();
  void StopSound();
  int BuffsHanded() const { return buffsHanded; }

 private:
  ENGINE_COMPONENT(HornetController, effectAttack, effectHide, beeFlying);

  void OnDestroy() override;

  engine::Asset<engine::ObjectTemplate> effectAttack, effectHide;
  engine::Ref<engine::SoundSource> beeFlying;
  int mTrigerBuffID = 0;
  engine::Ref<TargetManager> mTargetMgr;
  int mRound = 0;
  int mPlayerAttack = 0;
  int mBuffID = 0;
  engine::Ref<TargetObject> mEmitter;
  engine::RoutineHandle repeating, ending;
  int buffsHanded = 0;
};

/// A cloud of gas that buffs a monster within its reach once a second for as long as it lasts.
class N2Controller : public engine::Component {
 public:
  void InitData(engine::Ref<TargetManager> targetMgr, float radius, int buffID, int round);
  void PlayEffect();
  /// Picks the monster that it buffs next; false when none is within its reach.
  bool FindMonster();
  void StopSound();

 private:
  ENGINE_COMPONENT(N2Controller, effectPrefab, gasSound);

  void OnFrame() override;

  engine::Asset<engine::ObjectTemplate> effectPrefab;
  float mAttackRadius = 0;
  int mTrigerBuffID = 0;
  engine::Ref<engine::SoundSource> gasSound;
  engine::Ref<TargetManager> mTargetMgr;
  bool mUpdate = false;
  engine::Ref<TargetObject> mTarget;
  int mRound = 0;
  double mLastUpdate = 0;
};
