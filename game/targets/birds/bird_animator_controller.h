#pragma once

#include "game/core/not_built.h"
#include "game/data/tables/target_rows.h"
#include "game/targets/model/animation_player.h"

class LevelFlockController;

/// How a bird behaves.
class BirdAnimatorController : public AnimationPlayer {
 public:
  void InitBird(int initType, const corvane::BirdInfoDefine& row) { NotBuilt("BirdAnimatorController::InitBird"); }

  engine::Ref<LevelFlockController> flockController;
};
