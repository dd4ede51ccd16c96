/*
 * Settles what a draw gives and which seven pictures the reel shows, before anything moves. For a
 * level it drops the weapons too weak for it, takes the odds row for the current draw count, picks
 * a second prize for show, rolls the real prize and lays out the cells. The second prize must be
 * picked before the roll, because the roll is compared with it so that the two differ where they
 * can. A stage skips the odds and picks evenly from three ids in a row.
 */
#include "game/rewards/draw/prepared_draw.h"

#include "engine/base/random.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/rewards/draw/reward_random_info.h"

using engine::Random;

namespace {

constexpr int kDouble = RewardRandomInfo::kDoubleGold;
constexpr int kTriple = RewardRandomInfo::kTripleGold;
constexpr RewardType drawTheOrder[] = {RewardType::HighWeapon, RewardType::MiddleWeapon, RewardType::LowWeapon,
                                       RewardType::HighCurrency, RewardType::LowCurrency};

// Relies on both gold ids lying above every weapon id.
bool IsGold(int item) { return item >= kDouble; }
int OtherGold(int gold) { return gold == kDouble ? kTriple : kDouble; }

bool FallsShort(int item, int need) {
  const corvane::WeaponDefine* weapon = IsGold(item) ? nullptr : Tables().GetWeaponByid(item);
  // Gold and weapons without a muzzle property never fall short, so they stay in the table.
  if (!weapon || weapon->muzzleProperties.empty()) return false;
  const corvane::WeaponPropertyDefine* muzzle = Tables().GetWeaponPropertyByID(weapon->muzzleProperties.front());
  // Both sides are cut to whole numbers: a value of 39.8 counts as 39 and fails a need of 40.
  return muzzle && static_cast<int>(muzzle->ValueList.at(0)) < need;
}

void ExcludeNoReachedWeaponMaxAttribute(RewardRandomInfo::Table& table, const corvane::LevelDefine& level) {
  if (level.AttributeTypeData.empty()) return;
  const int need = static_cast<int>(level.AttributeValueData.at(0));
  for (auto& [number, odds] : table) {
    for (auto& [type, prizes] : odds.rewardInfoDic)
      std::erase_if(prizes.rewardList, [&](int item) { return FallsShort(item, need); });
  }
}

RewardRandomInfo::Table* TableFor(const corvane::LevelDefine& level) {
  const GlobalTypes::WeaponType type{level.fittedWeapon};
  if (type == GlobalTypes::WeaponType::Riflt) return &RewardRandomInfo::RandomInfoRifle();
  return type == GlobalTypes::WeaponType::Shotgun ? &RewardRandomInfo::RandomInfoShotGun() : nullptr;
}

}  // namespace

PreparedDraw PreparedDraw::ForLevel(int challengeID) {
  PreparedDraw draw;
  const corvane::LevelDefine* level = Tables().GetLevelByID(challengeID);
  RewardRandomInfo::Table* table = level ? TableFor(*level) : nullptr;
  if (!table) return draw;
  ExcludeNoReachedWeaponMaxAttribute(*table, *level);
  // With no row for this count the draw stays empty, and its rewardItemId of 0 marks that.
  if (const auto odds = table->find(RewardRandomInfo::RandomCount()); odds != table->end()) draw.Draw(odds->second);
  return draw;
}

PreparedDraw PreparedDraw::ForStage() {
  constexpr int kFirst = RewardRandomInfo::kFirstStageReward;
  PreparedDraw draw;
  draw.rewardItemId = kFirst + Random::Range(0, 3);
  draw.reel = {kFirst, kFirst + 1, kFirst + 2, draw.rewardItemId, kFirst, kFirst + 1, kFirst + 2};
  return draw;
}

void PreparedDraw::Draw(const RewardInfo& odds) {
  displayItemId = RandomExhibition(odds, RewardType::HighWeapon);
  GetRewardItem(odds);
  SetItemSortOrder();
}

int PreparedDraw::RandomExhibition(const RewardInfo& odds, RewardType type) {
  for (const RewardType tried : drawTheOrder) {
    // Starts at the given type and goes on to lesser weapons, which relies on the enum running
    // from high to low with the currencies last.
    if (tried < type || tried > RewardType::LowWeapon) continue;
    std::vector<int> candidates = odds.rewardInfoDic.at(tried).rewardList;
    std::erase_if(candidates, [this](int id) { return id == tempID || !RewardRandomInfo::IsTrailWeapon(id); });
    if (!candidates.empty()) return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
  }
  return Random::Range(0, 2) == 0 ? kTriple : kDouble;
}

void PreparedDraw::GetRewardItem(const RewardInfo& odds) {
  // The upper bound is left out, so the roll is 0 to 100. The odds add up as the loop goes: with
  // 10 and then 20, rolls up to 10 take the first type and 11 to 30 the second. A roll above the
  // whole sum leaves double gold.
  const int roll = Random::Range(0, 101);
  float reached = 0;
  rewardItemId = kDouble;
  for (const RewardType type : drawTheOrder) {
    reached += GlobalDataSource::GetProbability(odds, type);
    if (roll > reached) continue;
    if (type <= RewardType::LowWeapon) return GetRewardWeapon(odds, type);
    rewardItemId = odds.rewardInfoDic.at(type).rewardList.front();
    return;
  }
}

void PreparedDraw::GetRewardWeapon(const RewardInfo& odds, RewardType type) {
  // Gold on show means that no weapon was left to pick, so the prize is the other gold.
  rewardItemId = IsGold(displayItemId) ? OtherGold(displayItemId) : RandomExhibition(odds, type);
  if (rewardItemId != displayItemId) return;
  // Both picks hit the same weapon. It stays the prize, and the one on show is picked again
  // without it, which may end in gold.
  tempID = rewardItemId;
  displayItemId = RandomExhibition(odds, type);
}

void PreparedDraw::SetItemSortOrder() {
  // Index 3 holds the won item in each layout. With weapon 12 won and 15 on show, the cells are
  // double, 15, triple, 12, double, 15, triple.
  const int won = rewardItemId;
  const int shown = IsGold(displayItemId) ? won : displayItemId;
  if (!IsGold(won)) {
    reel = {kDouble, shown, kTriple, won, kDouble, shown, kTriple};
  } else if (const int other = OtherGold(won); IsGold(displayItemId)) {
    reel = {other, won, other, won, other, won, other};
  } else {
    reel = {shown, other, shown, won, shown, other, shown};
  }
}
