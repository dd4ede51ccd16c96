/*
 * Settles a finished level: works out what the result earned, reports it and pays it out.
 * GetRewardList compares the stored medal with the phase just reached, so it needs getMedal to
 * still give the result from before this run. It leaves the reward list in the player's shoot
 * param, and ApplyRewardList credits that list afterwards, so the two have to run in this order.
 * The star and medal changes also go to the global progress, which may open a new chapter.
 */
#include <fmt/ranges.h>

#include <algorithm>

#include "engine/base/enum_names.h"
#include "engine/base/format.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/attributes/attribute_sources.h"
#include "game/data/attributes/cache_data_class.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/current_level.h"
#include "game/data/state/global_data_source.h"
#include "game/lobby/activity/level_recovery_record_class.h"
#include "game/services/analytics/kpt_ext.h"

namespace {

using corvane::KPTExt;
using corvane::LevelDefine;
using corvane::Player;
using Qel::Data::ShootPhase;
using CurrencyType = GlobalTypes::CurrencyType;

// Rests on the order of ShootPhase: Copper and whatever ranks above it count as a pass.
bool IsPassed(ShootPhase phase) { return phase >= ShootPhase::Copper; }

// Counts the steps above Fail. Phases past Gold count as Gold, and phases at or below Fail give 0,
// which keeps the result usable as an index in DollarsOfPhase.
int Stars(ShootPhase phase) {
  return std::max(static_cast<int>(std::min(phase, ShootPhase::Gold)) - static_cast<int>(ShootPhase::Fail), 0);
}

// A replay that does no better adds nothing, and going from 1 star to 3 adds 2. A newly reached
// Crown gives the marker kNewCrown instead of a difference, and GetRewardList tests for it.
int StarOffset(ShootPhase stored, ShootPhase reached) {
  if (reached <= stored) return 0;
  return reached == ShootPhase::Crown ? BattleDataSource::kNewCrown : Stars(reached) - Stars(stored);
}

// The coins of the stars add up: with coinsStar1 to coinsStar3 at 100, 50 and 30, two stars pay
// 150. GuaranteedGold is paid at zero stars only and is not part of the other sums.
int DollarsOfPhase(const LevelDefine& level, ShootPhase phase) {
  const int byStars[] = {level.GuaranteedGold, level.coinsStar1, level.coinsStar1 + level.coinsStar2,
                         level.coinsStar1 + level.coinsStar2 + level.coinsStar3};
  return byStars[Stars(phase)];
}

int Total(const std::vector<Currency>& currencies, CurrencyType type) {
  int total = 0;
  for (const Currency& currency : currencies) {
    if (currency.type == type) total += currency.value;
  }
  return total;
}

/// Each drop reads "item#count".
void AddDrops(std::vector<Currency>& rewards, const std::vector<std::string>& drops) {
  for (const std::string& drop : drops) {
    const std::vector<std::string> parts = engine::Split(drop, '#');
    // Malformed entries are skipped without stopping the rest.
    if (parts.size() < 2) continue;
    const auto itemID = engine::ParseInt(parts[0]), count = engine::ParseInt(parts[1]);
    // The test asks whether both parts were numbers, not what they are, so a count of 0 still adds
    // an entry. "12#3" becomes an Item reward with value 3 and itemID 12.
    if (itemID && count) rewards.push_back({CurrencyType::Item, *count, *itemID});
  }
}

// Dollars and diamonds are each summed into one entry at most. ApplyRewardList depends on this,
// because it overwrites its cached amount for each entry instead of adding to it.
std::vector<Currency> Rewards(const LevelDefine& level, const Qel::Data::PlayerShootParam& result, bool isFirstPass) {
  int dollars = Total(result.getCurrencies, CurrencyType::Dollar) + DollarsOfPhase(level, result.phase);
  int diamonds = Total(result.getCurrencies, CurrencyType::Diamond);
  if (isFirstPass) {
    dollars += level.FirstGold;
    diamonds += level.FirstDiamond;
  }
  std::vector<Currency> rewards;
  if (dollars > 0) rewards.push_back({CurrencyType::Dollar, dollars});
  if (diamonds > 0) rewards.push_back({CurrencyType::Diamond, diamonds});
  if (isFirstPass) AddDrops(rewards, level.DropItemRandom);
  return rewards;
}

// A phase that is neither a pass nor Fail sends no level-end event, only the PassLevelEvent at the
// bottom.
void ReportResult(int levelID, ShootPhase phase, bool isFirstPass, const std::string& hits) {
  const int weaponID = corvane::WeaponAttributeData::Instance().CurrentUseWeaponID();
  if (IsPassed(phase)) {
    Player::Instance().AddDayCounter(corvane::DayCounterKey::PassLevel, 1);
    KPTExt::LogLevelEnd(levelID, true);
  } else if (phase == ShootPhase::Fail) {
    KPTExt::PassLevelFailEvent(levelID, weaponID, hits);
    KPTExt::LogLevelEnd(levelID, false);
  }
  const std::string name = engine::EnumName(phase);
  KPTExt::PassLevelEvent(levelID, isFirstPass ? engine::Format("{0}_首次", name) : name, weaponID, hits);
}

/// With the battle's double-gold item and draw buff.
int Magnified(int amount) {
  // The product is cut toward zero, so 15 at a magnification of 1.5 gives 22.
  return static_cast<int>(corvane::CacheDataClass::GetCurrencyMagnification() * static_cast<float>(amount));
}

}  // namespace

std::vector<Currency> BattleDataSource::GetRewardList() {
  const LevelDefine& level = CurrentLevel();
  const GlobalTypes::GameType gameType{level.gameType};
  // Held by reference, so the list assigned at the end stays in the shoot param for
  // ApplyRewardList.
  Qel::Data::PlayerShootParam& result = PlayerProxy().shootParam;
  const ShootPhase stored = PlayerProxy().getMedal(level.ID);

  cacheIsFirstPass = !IsPassed(stored);
  cacheStarOffset = gameType == GlobalTypes::GameType::Common ? StarOffset(stored, result.phase) : 0;
  // An animal level yields one medal, at its first pass; a better result later gives 0.
  cacheMedalOffset = gameType == GlobalTypes::GameType::Animal && cacheIsFirstPass && IsPassed(result.phase);
  // The offsets are added to running totals, so calling GetRewardList again for the same result,
  // with the stored medal unchanged, would count them twice.
  GlobalDataSource::Instance().UpdateUseProgress(cacheStarOffset, cacheMedalOffset);

  ReportResult(level.ID, result.phase, cacheIsFirstPass, ListToString(hitTargetList));
  if (cacheStarOffset == kNewCrown) {
    GlobalDataSource::Instance().LevelRecoveryRecordClass().AddCount(1);
    Player::Instance().AddDayCounter(corvane::DayCounterKey::GetCrown, 1);
  }
  result.allCurrencies = Rewards(level, result, cacheIsFirstPass);
  return result.allCurrencies;
}

void BattleDataSource::ApplyRewardList(int magnification) {
  Player& player = Player::Instance();
  // Both start at 0, so a currency missing from the list does not show the amount of an earlier
  // level.
  cacheGoldNumber = cacheDiamondNumber = 0;
  for (const Currency& reward : PlayerProxy().shootParam.allCurrencies) {
    // Items get this amount as it is, while dollars and diamonds also go through Magnified. With a
    // magnification of 2, a reward of 50 is 100 items, or 150 dollars when the battle's own factor
    // is 1.5.
    const int amount = magnification * reward.value;
    if (reward.type == CurrencyType::Item) {
      player.AddLevelItem(reward.itemID, amount);
    } else if (reward.type == CurrencyType::Diamond) {
      cacheDiamondNumber = Magnified(amount);
      player.SetDiamonds(player.Diamonds() + cacheDiamondNumber);
    } else if (reward.type == CurrencyType::Dollar) {
      cacheGoldNumber = Magnified(amount);
      player.SetDollars(player.Dollars() + cacheGoldNumber, "关卡奖励");
    }
  }
}

// The values 3, 7 and 7 become "3_7_7"; an empty list gives an empty string.
std::string BattleDataSource::ListToString(const std::vector<int>& list) {
  return fmt::format("{}", fmt::join(list, "_"));
}
