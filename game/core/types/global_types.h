/*
 * Scoped enumerations shared across the game, grouped in a struct so that a derived class inherits
 * their names.
 */
#pragma once

/// The game-wide enumerations. `Global` derives from this, so that they also read as `Global::WeaponType`; headers
/// include this small file rather than `Global`'s.
struct GlobalTypes {
  enum class WeaponType {
    Riflt,
    Sniper,
    Shotgun,
    Machinegun,
    Riflt_Range,
    Shotgun_Range,
    Bow = 20000,
    Crossbow = 30000
  };
  enum class WeaponGrade { C, B, A, S, SS, SSS };
  // `Currency::GetCurrencyDict` casts numbers from text to this type, so reordering the entries
  // would change what existing price texts mean.
  enum class CurrencyType { Coin, Dollar, Diamond, RewardAdView, Item };
  // Separate from the `GameType` at namespace scope in match_types.h; inside a class derived from
  // this struct, the plain name means this one.
  enum class GameType { Common, CS, DungeonExpedition, Animal };
  enum class RewardedItemType { WeaponItem, CurrencyItem };
  enum class MonsterType {
    Enemy,
    Lock,
    Boss,
    Box,
    Blast,
    DeathPlayAni,
    WeaponBox,
    ItemBox,
    Hornet,
    AttackFly,
    Normal,
    N2,
    Zombie,
    ZombieBoss
  };
  enum class Enum_EffectType {
    none,
    ReduceWind,
    Zoom,
    WinnerBonus,
    CheerUpBonus,
    WindBreak,
    BringTargetClose,
    Power,
    AimingSpeed,
    // Equals 9, the number of entries before it including `none`, as long as it stays last.
    Max
  };
  enum class Enum_ConstraintType { Time = 1, Count };
  enum class ProBtnEnum { BTN_CANCEL, BTN_HAND, BTN_PAUSE, BTN_JUMPATTEND };
  enum class TreasureExchangeType { Star, Crown };
  enum class MateSkillType { UnlockCrownPlay, AddGoldsOutput, AddWindResistance, AddShootTimes, RemoveWindNextRound };
  enum class TreasureDropType { WeaponFragment, MateFragment };
  // The fragment entries have other values than in `TreasureDropType`, so convert by name, not by
  // number.
  enum class DungonRewardType { Gold, MateFragment, WeaponFragment, TalentPoint };
  enum class LotteryRewardType { WeaponFragment, MateFragment };
  enum class GuidType { Task, AnimalFirst, ThermalGuide, firstReward };
};
