/*
 * Tracks per-day allowances: interstitial ads, ad uses by key, the weapon tied to a day's ad, and
 * analytics counters. Day changes are detected by comparing a stored day number with
 * Utils::timestampDay(), not by a timer, so a reset happens only when one of these methods is
 * called. ResetAdDayCount refills the ad allowances, while NewDayCounter separately reports and
 * zeroes the analytics counters. The use entries count down, so they hold what is left and not
 * what was used.
 */
#include <algorithm>
#include <limits>

#include "game/core/utils/corvane_utils.h"
#include "game/data/save/entry_list.h"
#include "game/data/save/player.h"
#include "game/data/save/save_record.h"
#include "game/services/adverts/ad_manager.h"
#include "game/services/adverts/ad_perception.h"
#include "game/services/analytics/kpt_ext.h"

namespace corvane {
namespace {

constexpr int kDailyAdAllowance = 999;

std::string DayCounterName(int key) {
  switch (DayCounterKey{key}) {
    case DayCounterKey::PassLevel: return "PassLevel";
    case DayCounterKey::GetCrown: return "GetCrown";
  }
  return std::to_string(key);
}

}  // namespace

void Player::ResetAdDayCount() {
  const int today = Utils::timestampDay();
  // A stored day of 0 means no refill has happened yet. Otherwise the day must have advanced: with
  // 100 stored, days 99 and 100 return here and 101 refills, so setting the clock back grants
  // nothing.
  if (Info().refreshadtime() != 0 && today <= Info().refreshadtime()) return;
  Info().set_addaycount(kDailyAdAllowance);
  Info().set_refreshadtime(today);
  ResetDayUseDic(Tool::DayTool::DayPlayCountArray());
  SaveInfo();
}

// Rebuilds the list from the limits table, so keys no longer in the table disappear. Each entry
// starts with its full limit as the remaining count, and saving is left to the caller.
void Player::ResetDayUseDic(const std::map<Tool::DayKey, uint8_t>& dayPlayCountsArray) {
  Info().clear_dayusedic();
  for (const auto& [key, limit] : dayPlayCountsArray) {
    const int count = limit == Tool::DayTool::kUnlimited ? std::numeric_limits<int>::max() : limit;
    entries::FindOrAdd(Info().mutable_dayusedic(), key).mutable_value()->set_count(count);
  }
}

// Turns the remaining count back into uses made: a limit of 5 with 3 left gives 2. A saved key
// must also exist in the limits table, since at() throws on a missing one.
int Player::GetDayUse(Tool::DayKey key) const {
  const auto* use = entries::Find(Info().dayusedic(), key);
  return use ? Tool::DayTool::DayPlayCountArray().at(key) - use->value().count() : 0;
}

// Returns the uses left, not the uses made. For a key with no entry, isCheck picks the answer: 0
// reads as nothing left, -1 lets the caller tell a missing entry apart.
int Player::GetAdsDayUse(Tool::DayKey key, bool isCheck) const {
  if (const auto* use = entries::Find(Info().dayusedic(), key)) return use->value().count();
  return isCheck ? 0 : -1;
}

int Player::GetAdsDayTime(Tool::DayKey key) const {
  const auto* use = entries::Find(Info().dayusedic(), key);
  return use ? use->value().time() : 0;
}

void Player::UseAds(Tool::DayKey key, int time) {
  auto* use = entries::Find(*Info().mutable_dayusedic(), key);
  // Entries are created by ResetDayUseDic only, so an unknown key is ignored here.
  if (!use) return;
  use->mutable_value()->set_time(time);
  use->mutable_value()->set_count(use->value().count() - 1);
  SaveInfo();
}

void Player::ReduceAdDayCount() {
  Info().set_addaycount(std::max(Info().addaycount() - 1, 0));
  Info().set_viewadtime(Utils::timestamp());
  ResetAdDayCount();
}

// Reports 0 while an ad can't be shown, even if allowance remains. The time must be strictly later
// than the last view, so a call in the same timestamp tick as ReduceAdDayCount also yields 0.
int Player::GetAdDayCount() const {
  const bool canShow = AdPerception::isOverNoAdLevel() && AdManager::IsInterstitialLoaded();
  return canShow && Utils::timestamp() > Info().viewadtime() ? Info().addaycount() : 0;
}

int Player::GetDayAdsWeapon(const std::string& dataTime) const { return entries::Get(Info().dayads(), dataTime, -1); }

void Player::SetDayAdWeapon(const std::string& dataTime, int weaponId) {
  // A new date key drops the entries of earlier dates, which keeps the list from growing day by
  // day.
  if (!entries::Contains(Info().dayads(), dataTime)) Info().clear_dayads();
  entries::Set(Info().mutable_dayads(), dataTime, weaponId);
  SaveInfo();
}

std::string Player::TodayTime() const { return Info().todaytime(); }

void Player::SetTodayTime(const std::string& todayTime) {
  Info().set_todaytime(todayTime);
  SaveInfo();
}

int Player::TodayCount() const { return Info().todaycount(); }

void Player::SetTodayCount(int todayCount) {
  Info().set_todaycount(todayCount);
  SaveInfo();
}

int Player::TodayUpgradeAdCount() const { return Info().todayupgradeadcount(); }

void Player::SetTodayUpgradeAdCount(int todayUpgradeAdCount) {
  Info().set_todayupgradeadcount(todayUpgradeAdCount);
  SaveInfo();
}

int Player::RewardAdViews() const { return Info().rewardadviews(); }

void Player::SetRewardAdViews(int val) {
  Info().set_rewardadviews(val);
  SaveInfo();
}

int Player::WatchedAdCount() const { return Info().watchedadcount(); }

void Player::SetBpAdCount(int val) {
  Info().set_watchedadcount(val);
  SaveInfo();
}

void Player::AddDayCounter(DayCounterKey dayCounterKey, int count) {
  if (!Info().has_daycounter()) NewDayCounter(Utils::timestampDay());
  entries::Increase(Info().mutable_daycounter()->mutable_countdic(), dayCounterKey, count);
  SaveInfo();
}

// Does nothing unless timeStamp is later than the stored day. On a new day the old values are sent
// before being cleared, and the keys stay in the list with their values reset.
void Player::NewDayCounter(int timeStamp) {
  data::DayCounterData& counter = *Info().mutable_daycounter();
  if (counter.time() >= timeStamp) return;
  counter.set_time(timeStamp);
  for (auto& count : *counter.mutable_countdic()) {
    // The day number is 0 until the first pass has finished, so nothing is reported on that pass.
    // The increment comes after the loop so that events carry the number of the day that just
    // ended.
    if (counter.usedaycount() > 0) {
      KPTExt::SendDayCounterEvent(DayCounterName(count.key()), std::to_string(count.value()), counter.usedaycount());
    }
    count.clear_value();
  }
  counter.set_usedaycount(counter.usedaycount() + 1);
  SaveInfo();
}

}  // namespace corvane
