#pragma once

#include "engine/base/lifetime.h"
#include "engine/base/math.h"

class TargetObject;

/// Why a level was lost.
enum class FailReason { None, TargetEscaped, Death, WrongKillTarget };

/// What the draw before a level gave.
enum class LotteryResults { RewardNone, RewardWeapon, RewardBuff };

/// A place that an animal flees to or comes back from, and the one that has claimed it.
struct EscapePointData {
  engine::Vec3 escapePoint;
  engine::Ref<TargetObject> targetObject;
};
