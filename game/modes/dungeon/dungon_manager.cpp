/*
 * Builds the dungeon map from the tables and the save, and writes each step of progress back to
 * the save. RefreshDungon starts a period, BuildDungon turns the map row into cells, and the
 * Finish methods move the stand cell, from which the next build works out what opens. BuildDungon
 * leaves dungonDict alone while it holds cells, so progress written to the save doesn't change the
 * built cells by itself. Boss awards, weapon fragments and gun offers are worked out here too,
 * from the table rows and what the player already owns.
 */
#include "game/modes/dungeon/dungon_manager.h"

#include <algorithm>
#include <ranges>

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "game/core/utils/corvane_utils.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"

using corvane::DungonKindsDefine;
using corvane::Player;
using corvane::WeaponDefine;
using Type = DungonManager::DungonType;

namespace {

// Cell ids start at 1, because CreateCell adds one to the position in the map row, so a new period
// stands on the row's first entry.
constexpr int kFirstCell = 1;
/// After the tenth map the expedition goes on with one of the later ones.
constexpr int kRepeatFromMap = 5;

enum WeaponKind { kSniper = 0, kShotgun = 2 };

/// With every weapon owned, a gun factory would have nothing to offer, so it hands out bullets instead.
Type TypeOf(const DungonKindsDefine& kind, bool hasAllWeapon) {
  const Type type{kind.dungonType};
  return type == Type::GunFactory && hasAllWeapon ? Type::Bullet : type;
}

/// "id:count" entries that still have something to give, each id once, in list order.
std::vector<std::pair<int, int>> Candidates(const std::vector<std::string>& entries, auto&& stillWanted) {
  std::vector<std::pair<int, int>> found;
  for (const std::string& entry : entries) {
    const std::vector<std::string> parts = engine::Split(entry, ':');
    // "7:5" gives id 7 and count 5, while "7" or "7:5:1" is skipped.
    if (parts.size() != 2) continue;
    const int id = std::stoi(parts[0]), count = std::stoi(parts[1]);
    // The first entry of an id wins: "7:5" followed by "7:9" leaves the count 5. Repeating an id
    // therefore doesn't raise its chance in the draw.
    if (std::ranges::any_of(found, [id](const auto& taken) { return taken.first == id; })) continue;
    if (stillWanted(id)) found.emplace_back(id, count);
  }
  return found;
}

/// Draws `wanted` different entries of `from`, in the order drawn.
void DrawDistinct(const std::vector<const WeaponDefine*>& from, int wanted, std::vector<const WeaponDefine*>& into) {
  std::vector<bool> taken(from.size());
  // Repeats are thrown away without counting, so `wanted` must not exceed the size of `from`, or
  // the loop never ends. With 0 wanted no number is drawn, which lets `from` be empty.
  for (int drawn = 0; drawn < wanted;) {
    const int k = engine::Random::Range(0, static_cast<int>(from.size()));
    if (taken[k]) continue;
    taken[k] = true;
    into.push_back(from[k]);
    ++drawn;
  }
}

}  // namespace

bool DungonCell::IsBattle() const {
  const Type type{dungonType};
  return type == Type::Sniper || type == Type::Shotgun || type == Type::BossSniper || type == Type::BossShootgun;
}

bool DungonCell::IsBoss() const {
  const Type type{dungonType};
  return type == Type::BossSniper || type == Type::BossShootgun;
}

// The info row, found by position, gives the cell its place and neighbours; the kind row gives its
// type and box. A missing row leaves the fields of its half untouched.
void DungonCell::CreateCell(int kid, int index, bool hasAllWeapon) {
  infoID = index + 1;
  state = State::Other;
  kindID = kid;
  if (const auto* info = Tables().GetDungonInfoByID(infoID)) {
    rowNum = info->rowNum;
    linkCellIndex = info->openNumber;
    brokenCellIndex = info->brokenNumber;
    seeCellIndex = info->seeNumber;
    pos = {info->posX, info->posY, info->posZ};
  }
  if (const auto* kind = Tables().GetDungonKindsByID(kindID)) {
    boxIndex = kind->bossBox;
    dungonType = static_cast<int>(TypeOf(*kind, hasAllWeapon));
  }
}

void DungonCell::SetPassCell(const std::vector<int>& passed) {
  // StandOn saves a cell as passed and as stood on, so the stand cell is in `passed` as well. The
  // check keeps it from turning Passed, provided that StandCell ran first.
  if (state != State::Stand && std::ranges::count(passed, infoID) > 0) state = State::Passed;
}

void DungonCell::RandomLevel() {
  const auto* kind = Tables().GetDungonKindsByID(kindID);
  if (!kind) return;
  // The type is worked out again because the player may have gained the last weapon since the cell
  // was created, which turns a gun factory into a bullet cell.
  dungonType = static_cast<int>(TypeOf(*kind, Player::Instance().IsOwnAllWeapon()));
  const std::vector<int>& levels = kind->dungonLevels;
  // An only level is taken without a draw, and an empty list leaves levelID as it was.
  if (levels.size() == 1) levelID = levels.front();
  if (levels.size() > 1) levelID = levels[engine::Random::Range(0, static_cast<int>(levels.size()))];
}

int DungonManager::NextMapID(int round) {
  // Rounds 0 to 9 lead to maps 1 to 10 in turn. From round 10 on the draw picks a map from 5 to
  // 10, as the upper bound is excluded.
  return round <= kMapCount - 1 ? round + 1 : engine::Random::Range(kRepeatFromMap, kMapCount + 1);
}

int DungonManager::SecondsLeftInPeriod() {
  const int start = Player::Instance().GetDungonRefreshTime();
  // A period that began 3600 seconds ago has 172800 - 3600 = 169200 seconds left.
  return start == 0 ? DungonRefreshTime : start - corvane::Utils::timestamp() + DungonRefreshTime;
}

void DungonManager::RefreshDungon() {
  Player& save = Player::Instance();
  dungonDict.clear();
  save.SetDungonRefreshTime(corvane::Utils::timestamp());
  save.SetDungonStandInfoID(kFirstCell);
  const int round = save.GetDungonRound();
  const int next = NextMapID(round);
  // The boss is looked for among the passed cells, so this must come before they are cleared
  // below. If the boss wasn't beaten, map id and round stay and the same map is played again.
  if (round == 0 || IsPassFinalBoss()) {
    save.SetDungonMapID(next);
    save.SetDungonRound(round + 1);
  }
  // Forgets the boss of the old map, so that FinalBossInfoID asks the table for the current one
  // until the next build.
  mFinalBossInfoID = 0;
  save.ClearDungonPassedCells();
  save.ClearDungonBrokenCells();
  save.ResetDungonBullet();
  save.ResetDungonUsedGun();
  save.ClearDungonAdCount();
  save.ClearDungonCostSniperBulletCount();
  save.ClearDungonCostShootgunBulletCount();
}

int DungonManager::FinalBossInfoID() const {
  if (mFinalBossInfoID > 0) return mFinalBossInfoID;
  const auto* map = Tables().GetDungonMapByID(Player::Instance().GetDungonMapID());
  // The boss stands on the last entry of the map row: a row of 30 entries has its boss at id 30. 0
  // stands for no known boss, which IsPassFinalBoss counts as not passed.
  return map ? static_cast<int>(map->mapContent.size()) : 0;
}

bool DungonManager::IsPassFinalBoss() const {
  const int finalBoss = FinalBossInfoID();
  return finalBoss > 0 && std::ranges::count(Player::Instance().GetDungonPassedCells(), finalBoss) > 0;
}

bool DungonManager::BuildDungon(bool refresh) {
  Player& save = Player::Instance();
  if (refresh) {
    RefreshDungon();
  } else {
    save.SyncDungonOwnGun();
  }
  // Read after the refresh above, which moves the stand cell back to the first one.
  const int standID = save.GetDungonStandInfoID();
  const bool hasAllWeapon = save.IsOwnAllWeapon();
  // A refresh has just emptied the map, so this return is for calls that asked for none.
  if (!dungonDict.empty()) return false;

  const auto* map = Tables().GetDungonMapByID(save.GetDungonMapID());
  if (!map) return true;
  mFinalBossInfoID = static_cast<int>(map->mapContent.size());
  const std::vector<int> broken = save.GetDungonBrokenCells(), passed = save.GetDungonPassedCells();
  DungonCell* stand = nullptr;
  for (int i = 0; i < std::ssize(map->mapContent); ++i) {
    const int kind = map->mapContent[i];
    // An entry of 0 or less is a gap that still uses up its id: in {3, 0, 5} the cells get the ids
    // 1 and 3.
    if (kind <= 0 || std::ranges::count(broken, i + 1) > 0) continue;
    DungonCell cell;
    cell.CreateCell(kind, i, hasAllWeapon);
    if (cell.infoID == standID) cell.StandCell();
    cell.SetPassCell(passed);
    // `stand` has to point at the copy inside the dictionary, since `cell` ends with this pass and
    // the neighbours are read after the loop.
    DungonCell& added = dungonDict.try_emplace(cell.infoID, cell).first->second;
    if (added.infoID == standID) stand = &added;
  }
  if (stand) {
    // Linked cells become Select whatever their state was, even Passed. They are marked before the
    // visible ones, which must still be Other, so a cell in both lists stays Select.
    for (const int id : stand->linkCellIndex) {
      if (DungonCell* linked = dungonDict.Find(id)) {
        linked->state = DungonCellState::Select;
        linked->RandomLevel();
      }
    }
    for (const int id : stand->seeCellIndex) {
      DungonCell* seen = dungonDict.Find(id);
      if (!seen || seen->state != DungonCellState::Other) continue;
      seen->state = DungonCellState::CanSee;
      seen->RandomLevel();
    }
  }
  bgHeight = map->backgroundHeight;
  return true;
}

int DungonManager::GetLevelIDByInfoID(int infoID) const {
  const DungonCell* cell = dungonDict.Find(infoID);
  return cell ? cell->levelID : 0;
}

DungonCell* DungonManager::RefreshDungonCellData(int infoID, DungonCellState newState) {
  DungonCell* cell = dungonDict.Find(infoID);
  if (!cell) return nullptr;
  cell->state = newState;
  // Opening a battle cell draws its level anew; in other cases the cell keeps the level it has.
  if (newState == DungonCellState::Select && cell->IsBattle()) cell->RandomLevel();
  return cell;
}

// The erase changes the map in use, while the saved id makes later builds skip the cell.
void DungonManager::RemoveBrokenCellData(int infoID) {
  dungonDict.erase(infoID);
  Player::Instance().SetDungonBrokenCells(infoID);
}

// Both entries are needed: the passed cells tell whether the final boss was beaten, the stand cell
// decides what the next build opens.
void DungonManager::StandOn(int infoID) {
  Player::Instance().SetDungonPassedCells(infoID);
  Player::Instance().SetDungonStandInfoID(infoID);
}

void DungonManager::FinishBattleLevelCell(int infoID) { StandOn(infoID); }

void DungonManager::FinishBulletCell(int infoID) {
  Player::Instance().ClearDungonOwnGun();
  StandOn(infoID);
}

void DungonManager::FinishGunFactoryCell(int weaponID, int infoID) {
  // The save counts bullets spent, not bullets left, so 0 gives the gun its full ten.
  Player::Instance().SetDungonBullet(weaponID, 0);
  StandOn(infoID);
}

int DungonManager::BulletsLeft(int weaponID) {
  // 3 bullets spent leave 7, and a count above 10 still gives 0 rather than a negative number.
  return std::clamp(DungonBulletPerGun - Player::Instance().GetDungonBullet(weaponID), 0, DungonBulletPerGun);
}

bool DungonManager::IsEmptyBullet() const {
  for (const auto& [weapon, used] : Player::Instance().GetDungonBullets()) {
    if (DungonBulletPerGun - used > 0) return false;
  }
  return true;
}

std::optional<BossAward> DungonManager::GenerateBossAward(int bossCellInfoID) const {
  const DungonCell* cell = dungonDict.Find(bossCellInfoID);
  if (!cell || !cell->IsBoss()) return std::nullopt;
  const DungonKindsDefine* kind = Tables().GetDungonKindsByID(cell->kindID);
  if (!kind) return std::nullopt;
  BossAward award;
  if (kind->talentAward > 0) award.talentNum = kind->talentAward;
  // Gold is set before the two draws because each may add the fixed gold once more in place of
  // fragments. With a fixed gold of 100 and nothing left to win in either list, the box pays 300.
  // A list that is empty in the row adds nothing.
  award.gold = kind->fixedGoldAward;
  RandomEquipAward(*kind, award);
  RandomWeaponAward(*kind, award);
  return award;
}

void DungonManager::RandomEquipAward(const DungonKindsDefine& kind, BossAward& award) {
  if (kind.equipAwards.empty()) return;
  const auto found = Candidates(kind.equipAwards, [](int id) { return !IsEquipFull(id); });
  if (found.empty()) {
    award.gold += kind.fixedGoldAward;
    return;
  }
  std::tie(award.equipFragmentID, award.equipFragmentCount) =
      found[engine::Random::Range(0, static_cast<int>(found.size()))];
}

void DungonManager::RandomWeaponAward(const DungonKindsDefine& kind, BossAward& award) {
  if (kind.gunAwards.empty()) return;
  const auto found = Candidates(kind.gunAwards, [](int id) { return !Player::Instance().IsOwnWeapon(id); });
  if (found.empty()) {
    award.gold += kind.fixedGoldAward;
    return;
  }
  std::tie(award.weaponFragmentID, award.weaponFragmentCount) =
      found[engine::Random::Range(0, static_cast<int>(found.size()))];
}

bool DungonManager::IsEquipFull(int equipID) {
  const auto* equipment = Tables().GetMateEquipmentByID(equipID);
  return equipment && Player::Instance().GetEquipmentFragments(equipID) == equipment->maxFragmentCount;
}

bool DungonManager::AddWeaponFragment(int weaponID, int fragment) {
  if (weaponID <= 0 || fragment <= 0) return false;
  Player& save = Player::Instance();
  int total = fragment + save.GetFragmentCounts(weaponID);
  const auto* weapon = Tables().GetWeaponByid(weaponID);
  bool completed = false;
  // Fragments beyond the needed number carry over: 45 held plus 10 won against a need of 50 makes
  // the weapon owned and leaves 5.
  if (weapon && total >= weapon->maxFragmentCount) {
    save.SetWeaponOwn(weaponID);
    total -= weapon->maxFragmentCount;
    completed = true;
  }
  save.SetFragmentCounts(weaponID, total);
  return completed;
}

// An offer is drawn once and kept under the cell's id, so opening the factory again shows the same
// guns without those owned since. When none remains, a new draw replaces it.
std::vector<const WeaponDefine*> DungonManager::GetRewardWeapons(int cellInfoID) const {
  Player& save = Player::Instance();
  const std::string stored = save.GetGunFactoryContents(cellInfoID);
  if (!stored.empty()) {
    if (auto offer = PreRewardWeapons(stored); !offer.empty()) return offer;
  }
  save.ClearGunFactoryContents(cellInfoID);
  auto offer = RandomRewardWeapons();
  save.SetGunFactoryContents(cellInfoID, RecordRewardWeapons(offer));
  return offer;
}

std::vector<const WeaponDefine*> DungonManager::RandomRewardWeapons() {
  const Player& save = Player::Instance();
  const auto carried = save.GetDungonBullets();
  std::vector<const WeaponDefine*> snipers, shotguns;
  for (const auto& [id, state] : save.Weapons()) {
    const WeaponDefine* weapon = Tables().GetWeaponByid(id);
    // Leaves out guns without a row, guns with isCommon below 1 and guns already carried on this
    // expedition.
    if (!weapon || weapon->isCommon < 1 || carried.contains(id)) continue;
    if (weapon->weaponType == kSniper) snipers.push_back(weapon);
    if (weapon->weaponType == kShotgun) shotguns.push_back(weapon);
  }
  std::vector<const WeaponDefine*> offer;
  const int sniperCount = std::min(static_cast<int>(snipers.size()), DungonGunFactoryPerKind);
  DrawDistinct(snipers, sniperCount, offer);
  // With one sniper and five shotguns, min(5, 4 - 1, 2) gives two shotguns and an offer of three
  // guns. A shortage of one kind isn't made up from the other.
  const int shotgunCount =
      std::min({static_cast<int>(shotguns.size()), DungonGunFactoryCount - sniperCount, DungonGunFactoryPerKind});
  DrawDistinct(shotguns, shotgunCount, offer);
  return offer;
}

std::string DungonManager::RecordRewardWeapons(const std::vector<const WeaponDefine*>& weapons) {
  std::string text;
  // Ids 3 and 12 become "3:12", the form that PreRewardWeapons splits again.
  for (const WeaponDefine* weapon : weapons) text += (text.empty() ? "" : ":") + std::to_string(weapon->id);
  return text;
}

std::vector<const WeaponDefine*> DungonManager::PreRewardWeapons(const std::string& content) {
  std::vector<const WeaponDefine*> weapons;
  for (const std::string& part : engine::Split(content, ':')) {
    if (part.empty()) continue;
    const int id = std::stoi(part);
    const WeaponDefine* weapon = Tables().GetWeaponByid(id);
    // Guns that have become owned since the offer was stored drop out here.
    if (weapon && !Player::Instance().IsOwnWeapon(id)) weapons.push_back(weapon);
  }
  return weapons;
}
