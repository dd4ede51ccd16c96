/*
 * Builds the odds of five successive draws for two weapon groups and keeps the draw counter and
 * results in the preferences. Each table is made at its first request and handed out by reference,
 * so a caller's change to it lasts until the process ends. Results are stored as text under keys
 * made from the level or stage number, and the id alone later tells a weapon from a gold
 * multiplier.
 */
#include "game/rewards/draw/reward_random_info.h"

#include "engine/base/format.h"
#include "engine/platform/preferences.h"
#include "game/data/save/player.h"

using engine::Preferences;

namespace {

constexpr std::string_view kDrawNumberKey = "LotteryNumber";

// The suffixes keep the two kinds apart: 7 gives "7REWARD" for a level and "7REWARDSTAGE" for a
// stage.
std::string LevelKey(int level) { return std::to_string(level) + "REWARD"; }
std::string StageKey(int stageID) { return std::to_string(stageID) + "REWARDSTAGE"; }
int StoredId(const std::string& key) { return engine::ParseInt(Preferences::GetString(key)).value_or(0); }

// Row 0 becomes draw number 1, and so on. The four odds of a row add up to 1, as in 0.2 + 0.63 +
// 0.02 + 0.15, so raising one means lowering another.
RewardRandomInfo::Table MakeTable(const std::vector<int>& highWeapons, const std::vector<int>& middleWeapons) {
  constexpr struct {
    float high, middle, tripleGold, doubleGold;
  } kOdds[RewardRandomInfo::maxCount] = {
      {1, 0, 0, 0},
      {0.2f, 0.63f, 0.02f, 0.15f},
      {0.43f, 0.4f, 0.02f, 0.15f},
      {0.38f, 0.4f, 0.02f, 0.2f},
      {0.37f, 0.36f, 0.02f, 0.25f},
  };
  RewardRandomInfo::Table table;
  for (int number = 1; const auto& odds : kOdds) {
    table[number++].rewardInfoDic = {{RewardType::HighWeapon, {highWeapons, odds.high}},
                                     {RewardType::MiddleWeapon, {middleWeapons, odds.middle}},
                                     {RewardType::LowWeapon, {}},
                                     {RewardType::HighCurrency, {{RewardRandomInfo::kTripleGold}, odds.tripleGold}},
                                     {RewardType::LowCurrency, {{RewardRandomInfo::kDoubleGold}, odds.doubleGold}}};
  }
  return table;
}

}  // namespace

RewardRandomInfo::Table& RewardRandomInfo::RandomInfoRifle() {
  static Table table = MakeTable({17, 16}, {33, 22});
  return table;
}

RewardRandomInfo::Table& RewardRandomInfo::RandomInfoShotGun() {
  static Table table = MakeTable({2, 52}, {});
  return table;
}

int RewardRandomInfo::RandomCount() {
  if (!Preferences::Has(kDrawNumberKey)) SetRandomCount(1);
  // Only the returned number is capped: a stored 8 gives 5, so later draws reuse the last row.
  return std::min(Preferences::GetInt(kDrawNumberKey), maxCount);
}

void RewardRandomInfo::SetRandomCount(int count) { Preferences::SetInt(kDrawNumberKey, count); }

void RewardRandomInfo::SetRewardID(int level, int rewardId) {
  Preferences::SetString(LevelKey(level), std::to_string(rewardId));
}

void RewardRandomInfo::SetRewardID_stage(int stageID, int rewardId) {
  Preferences::SetString(StageKey(stageID), std::to_string(rewardId));
}

int RewardRandomInfo::GetRewardItemID(int level) { return StoredId(LevelKey(level)); }

int RewardRandomInfo::GetRewardItemID_stage(int stageID) { return StoredId(StageKey(stageID)); }

void RewardRandomInfo::Reset(int level) { Preferences::Remove(LevelKey(level)); }

void RewardRandomInfo::Reset_stage(int stageID) { Preferences::Remove(StageKey(stageID)); }

LotteryResults RewardRandomInfo::GetRewardType(int id) {
  if (id <= 0) return LotteryResults::RewardNone;
  return id < kDoubleGold ? LotteryResults::RewardWeapon : LotteryResults::RewardBuff;
}

bool RewardRandomInfo::IsTrailWeapon(int weaponID) {
  const auto weapons = corvane::Player::Instance().Weapons();
  // An unlisted weapon counts as not owned, and so does a listed one in a state other than Own.
  return !weapons.contains(weaponID) || weapons.at(weaponID) != corvane::data::WeaponState::Own;
}
