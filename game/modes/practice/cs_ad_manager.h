#pragma once

#include <string>

#include "game/ui/framework/single_class.h"

namespace ludra {

/// Whether the practice mode may offer its rewarded adverts, which open with progress and are limited by the day.
class CSAdManager : public LudraSingleton<CSAdManager> {
 public:
  static constexpr int kGoldAdvertsPerDay = 5;
  static constexpr int kUpgradeAdvertsPerDay = 10;

  /// The highest practice level reached.
  int MaxLevel() const;
  /// What the save's `TodayTime` holds once an advert was watched today.
  static std::string TodayText();
  /// Whether the saved counts are today's.
  bool IsToday() const;

  /// On a new day each of these starts its own count again.
  bool CanPlayTodayGoldAD() const;
  bool CanPlayUpgradeAD() const;

  bool CanPlayAllAD() const { return MaxLevel() > kFirstLevelWithAdverts; }
  bool CanPlayLevelUpAD() const { return MaxLevel() >= kFirstLevelWithAdverts; }
  bool CanPlayDailyGoldAD() const { return MaxLevel() >= kFirstLevelWithAdverts; }

  /// What the day's advert of that number, from 0, pays.
  int GetDailyGold(int number) const;

 private:
  static constexpr int kFirstLevelWithAdverts = 3;
};

}  // namespace ludra
