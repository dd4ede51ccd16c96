/*
 * Decides from the highest practice level and the saved daily counts whether an advert may be
 * offered, and what a gold advert pays.
 */
#include "game/modes/practice/cs_ad_manager.h"

#include <array>

#include "engine/platform/wall_clock.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/save/player.h"

namespace ludra {

using corvane::Player;

int CSAdManager::MaxLevel() const { return Qel::Data::PlayerProxy::Instance().maxLevelPractice(); }

// The clock part is fixed, so every call on one local day gives the same text and comparing
// strings compares days.
std::string CSAdManager::TodayText() { return engine::WallClock::LocalNow().ToText("yyyy-MM-dd 00:00:00"); }

bool CSAdManager::IsToday() const {
  const std::string stored = Player::Instance().TodayTime();
  return stored.empty() || stored == TodayText();
}

// Asking can write to the save: a stale date clears the count before it is read.
bool CSAdManager::CanPlayTodayGoldAD() const {
  if (!CanPlayDailyGoldAD()) return false;
  if (!IsToday()) Player::Instance().SetTodayCount(0);
  return Player::Instance().TodayCount() < kGoldAdvertsPerDay;
}

bool CSAdManager::CanPlayUpgradeAD() const {
  if (!CanPlayLevelUpAD()) return false;
  if (!IsToday()) Player::Instance().SetTodayUpgradeAdCount(0);
  return Player::Instance().TodayUpgradeAdCount() < kUpgradeAdvertsPerDay;
}

int CSAdManager::GetDailyGold(int number) const {
  // Number 2 pays 30 * 10 = 300; numbers outside 0 to 4 pay 0.
  constexpr std::array<int, kGoldAdvertsPerDay> kRates = {20, 25, 30, 35, 40};
  constexpr int kGoldPerRate = 10;
  return number >= 0 && number < kGoldAdvertsPerDay ? kRates[number] * kGoldPerRate : 0;
}

}  // namespace ludra
