#pragma once

enum class TaskTab { Daily, Main };

enum class TaskState {
  TaskDone,       ///< Claimed.
  TaskPrograss,   ///< Running.
  TaskCanFinish,  ///< The goal is reached and the reward is waiting.
};

/// The kinds of goal, which are also the kinds of event that the game reports to the tasks.
enum class TaskConditionType {
  Kill,
  HitHeart,
  HitHoney,
  WeaponLevelUp,
  PassLevel,
  GetGoldNum,
  StarNum,
  CrownNum,
  StarPassLevel,
  CrownPassLevel,
  KillWithBullet,
  HitAnimalPart,
  WatchRollerAD,
  CostBullet,
  UseGoldNum,
  OwnWeaponNum,
  KillAnyone,
  HitAnyoneHeart,
  PassAnyLevel,
};
