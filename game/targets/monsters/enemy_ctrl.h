#pragma once

#include "game/core/not_built.h"
#include "game/targets/model/animation_player.h"

/// Drives a monster of a room battle.
class EnemyCtrl : public AnimationPlayer {
 public:
  void BoxActive() { NotBuilt("EnemyCtrl::BoxActive"); }
  void MonsterActive() { NotBuilt("EnemyCtrl::MonsterActive"); }
  void ResetMoveSpeed(float speed) { NotBuilt("EnemyCtrl::ResetMoveSpeed"); }

  /// Where its life bar hangs, if it has one.
  engine::Ref<engine::SceneObject> hpBarPos;
};
