#pragma once

/// The bits of a target row's `Attrib`.
enum class TargetAttribs {
  ExistAlways = 0,
  ExistByRound = 1,
  DeadNextRound = 2,
  IsPenetrative = 4,
  RebornNextRound = 8,
  Limit_Distance_1 = 16,
  Limit_Distance_2 = 32,
  Limit_Distance_3 = 48,
  ShowRandomOne = 64,
  AutoPlay = 128,
  DeadAutoDisappear = 256
};

struct TargetAttriExt {
  /// Whether every bit of `test` is set.
  static constexpr bool check(TargetAttribs flag, TargetAttribs test) {
    return (static_cast<int>(test) & ~static_cast<int>(flag)) == 0;
  }
};

/// The values of a target row's `DieRule`, which says what becomes of the row `ReID`.
struct DieRule {
  static constexpr int kNone = 0;
  /// It is built with this one and stays parked.
  static constexpr int kParkNext = 1;
  /// It is built with this one, and takes the stage when this one is dead.
  static constexpr int kShowNext = 2;
  /// It is built when this one is dead.
  static constexpr int kSpawnNext = 4;

  static constexpr bool BuildsNextAtOnce(int rule) { return rule == kParkNext || rule == kShowNext; }
};

/// What a target is asked to play. Its clips go by these names.
enum class TargetObjAniState { idle, reaction, hit, death, wait, move, attack };

/// The moments for which a target keeps effects and sounds.
enum class TargetEffStatus { Active, Hit, HitBase, Death };
