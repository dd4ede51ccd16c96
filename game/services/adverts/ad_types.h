#pragma once

#include <string>

#include "engine/base/lifetime.h"

namespace corvane {

/// The places that offer a rewarded advert. The names are reported to analytics.
enum class RewardedAdType {
  REWARD_BOX,
  SLOT_MACHINE,
  AD_2_WEAPON,
  BAG,
  STORE,
  CHAPTER_CD_PARACHUTE,
  REVIVE,
  HP,
  UnlimitFirePower,
  DungeonBullet,
  Lottry10AD,
  Lottry3AD,
  Ranking_Power,
  DoubleReward,
  Dungeon_Power,
  GetGold,
  DungonPower,
  DungonBullets,
  MainGetGold,
  LevelItem,
  CS_RELIVE,
  CS_DOUBLE_GOLD,
  CS_LEVELUP,
  Roller,
  CS_DAILY_GOLD,
  ADFree,
  IN_BATTLE,
};

enum class InterstitialAdType { LEVEL_END, LEVEL_BEGIN };

enum class AdState { Nil, Request, Loaded, Shown, Hide, Failure, Close };

/// The screens that the messages "UI_OPEN" and "UI_CLOSE" name.
enum class UIEnum { Splash, Start, Level, Battle, Failure, Vectory };

/// Hears whether a rewarded advert was watched, with the SDK's reward type and amount.
using RewardCallback = engine::Action<bool, std::string, int>;

}  // namespace corvane
