#pragma once

#include <string>
#include <string_view>

#include "game/services/adverts/ad_types.h"

namespace corvane {

/// The game's analytics events. Each goes to the SDK at once.
class KPTExt {
 public:
  /// Spares a player who has just watched a rewarded advert the next level-end interstitial.
  static inline bool IsSkipNextINTER_Ad = false;

  static constexpr std::string_view REWARDEDAD_TAG_DOUBLE = "DOUBLE";
  static constexpr std::string_view REWARDEDAD_TAG_FAILURE_BULLETS = "FAILURE";
  static constexpr std::string_view REWARDEDAD_TAG_HP = "HP";
  static constexpr std::string_view REWARDEDAD_TAG_WEAPON = "WEAPON";
  static constexpr std::string_view REWARDEDAD_TAG_DUNGEON_BULLET = "DungeonBullet";
  static constexpr std::string_view REWARDEDAD_TAG_LOTTERY_3 = "Lottery_3";
  static constexpr std::string_view REWARDEDAD_TAG_LOTTERY_10 = "Lottery_10";
  static constexpr std::string_view REWARDEDAD_TAG_Gold = "GetGold";
  static constexpr std::string_view REWARDEDAD_TAG_DoubleReward = "DoubleReward";
  static constexpr std::string_view REWARDEDAD_TAG_USEITEM = "UseItem";

  /// The tag is not sent.
  static void LogRewardedAd(std::string_view tag, RewardedAdType rType);
  static void LogInterstitialAd(InterstitialAdType rType);

  static void LogLevel(int levelIndex);
  static void LogLevelStart(int levelId);
  static void LogLevelEnd(int levelId, bool success);
  static void LogLevelReplay(int levelID);
  static void PassLevelEvent(int levelID, const std::string& evaluate, int weaponID, const std::string& hitSequence);
  static void PassLevelFailEvent(int levelID, int weaponID, const std::string& hitSequence);

  static void GetWeaponEvent(int weaponID, int levelID, const std::string& getChannel);
  static void SendDayCounterEvent(const std::string& title, const std::string& count, int dayCount);

  /// The level id with leading zeros to five digits.
  static std::string FormatLevel(int lv);
};

}  // namespace corvane
