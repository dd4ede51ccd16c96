/*
 * Stores the state of a dungeon run: position, visited and broken cells, gun factory contents,
 * bullets per weapon, equipped guns and bullets spent. The getters that return collections build
 * copies, so changes must go through the setters to reach the save. Bullet entries also depend on
 * the weapons the player owns: SyncDungonOwnGun adds the missing ones, and ResetDungonBullet
 * relies on it to rebuild the list. Rifles and shotguns have separate slots, chosen by weapon
 * type.
 */
#include <algorithm>

#include "game/data/save/entry_list.h"
#include "game/data/save/player.h"
#include "game/data/save/save_record.h"

namespace corvane {
namespace {

using WeaponType = GlobalTypes::WeaponType;

constexpr int kFirstStand = 1;

bool IsRifle(WeaponType type) { return type == WeaponType::Riflt || type == WeaponType::Riflt_Range; }

bool IsShotgun(WeaponType type) { return type == WeaponType::Shotgun || type == WeaponType::Shotgun_Range; }

// Keeps the cell lists free of duplicates with a linear scan, so marking the same cell twice
// leaves one entry. Insertion order is kept.
void AddOnce(google::protobuf::RepeatedField<int>* cells, int cell) {
  if (std::ranges::count(*cells, cell) == 0) cells->Add(cell);
}

}  // namespace

int Player::GetDungonStandInfoID() const {
  const int id = Info().dungonstandinfoid();
  // An unset field reads as 0 in protobuf, so 0 stands for a run that has not moved yet and maps
  // to the first stand.
  return id == 0 ? kFirstStand : id;
}

void Player::SetDungonStandInfoID(int id) {
  Info().set_dungonstandinfoid(id);
  SaveInfo();
}

int Player::GetDungonRound() const { return Info().dungonround(); }

void Player::SetDungonRound(int round) {
  Info().set_dungonround(round);
  SaveInfo();
}

int Player::GetDungonRefreshTime() const { return Info().dungonrefreshtime(); }

void Player::SetDungonRefreshTime(int time) {
  Info().set_dungonrefreshtime(time);
  SaveInfo();
}

int Player::GetDungonMapID() const { return Info().dungonmapid(); }

void Player::SetDungonMapID(int id) {
  Info().set_dungonmapid(id);
  SaveInfo();
}

int Player::GetLastDungonLevelCellInfoID() const { return Info().lastdungonlevelcellinfoid(); }

void Player::SetLastDungonLevelCellInfoID(int id) {
  Info().set_lastdungonlevelcellinfoid(id);
  SaveInfo();
}

std::vector<int> Player::GetDungonPassedCells() const {
  return {Info().dungonpassedcells().begin(), Info().dungonpassedcells().end()};
}

// Adds one cell to the list despite the plural name; earlier cells remain until
// ClearDungonPassedCells.
void Player::SetDungonPassedCells(int cellIndex) {
  AddOnce(Info().mutable_dungonpassedcells(), cellIndex);
  SaveInfo();
}

void Player::ClearDungonPassedCells() {
  Info().clear_dungonpassedcells();
  SaveInfo();
}

std::vector<int> Player::GetDungonBrokenCells() const {
  return {Info().dungonbrokencells().begin(), Info().dungonbrokencells().end()};
}

void Player::SetDungonBrokenCells(int cellIndex) {
  AddOnce(Info().mutable_dungonbrokencells(), cellIndex);
  SaveInfo();
}

void Player::ClearDungonBrokenCells() {
  Info().clear_dungonbrokencells();
  SaveInfo();
}

std::string Player::GetGunFactoryContents(int cellInfoID) const {
  return entries::Get(Info().gunfactorys(), cellInfoID, std::string());
}

void Player::SetGunFactoryContents(int cellInfoID, const std::string& factoryContent) {
  entries::Set(Info().mutable_gunfactorys(), cellInfoID, factoryContent);
  SaveInfo();
}

void Player::ClearGunFactoryContents(int cellInfoID) {
  // The entry itself stays and only its content is cleared. An id without an entry is passed over,
  // not created.
  if (auto* factory = entries::Find(*Info().mutable_gunfactorys(), cellInfoID)) factory->clear_value();
  SaveInfo();
}

engine::OrderedMap<int, int> Player::GetDungonBullets() const { return entries::ToMap<int>(Info().dungonbullets()); }

int Player::GetDungonBullet(int weaponID) const { return entries::Get(Info().dungonbullets(), weaponID, 0); }

void Player::SetDungonBullet(int weaponID, int bullet) {
  entries::Set(Info().mutable_dungonbullets(), weaponID, bullet);
  SaveInfo();
}

// Drops all counts, then lets SyncDungonOwnGun put owned weapons back at 0 and save. Entries for
// weapons that are not owned are gone afterwards, unlike with ClearDungonOwnGun.
void Player::ResetDungonBullet() {
  Info().clear_dungonbullets();
  SyncDungonOwnGun();
}

// Zeroes the bullets but keeps the weapon ids in the list, whether or not those weapons are owned.
void Player::ClearDungonOwnGun() {
  for (auto& bullets : *Info().mutable_dungonbullets()) bullets.clear_value();
  SaveInfo();
}

// Only fills gaps: an owned weapon that already has 12 bullets keeps them, and one without an
// entry starts at 0. This makes repeated calls harmless to existing counts.
void Player::SyncDungonOwnGun() {
  for (const auto& [id, state] : Weapons()) {
    if (state == data::WeaponState::Own) entries::SetIfAbsent(Info().mutable_dungonbullets(), id, 0);
  }
  SaveInfo();
}

// Any type that is not a rifle reads the shotgun slot, whereas SetDungonUsedWeapon writes that
// slot for the two shotgun types alone.
int Player::GetDungonUsedWeapon(WeaponType type) const {
  return IsRifle(type) ? Info().dungonusedsniper() : Info().dungonusedshootgun();
}

void Player::SetDungonUsedWeapon(WeaponType type, int weaponID) {
  if (IsRifle(type)) Info().set_dungonusedsniper(weaponID);
  if (IsShotgun(type)) Info().set_dungonusedshootgun(weaponID);
  SaveInfo();
}

// Puts both slots back to the starter guns, so neither is left at 0 after a reset.
void Player::ResetDungonUsedGun() {
  Info().set_dungonusedsniper(kStarterRifle);
  Info().set_dungonusedshootgun(kStarterShotgun);
  SaveInfo();
}

int Player::DungonAdCount() const { return Info().dungonadcount(); }

void Player::SetDungonAdCount(int count) {
  Info().set_dungonadcount(count);
  SaveInfo();
}

int Player::GetDungonCostSniperBulletCount() const { return Info().dungoncostsniperbulletcount(); }

void Player::AddDungonCostSniperBulletCount() {
  Info().set_dungoncostsniperbulletcount(GetDungonCostSniperBulletCount() + 1);
  SaveInfo();
}

void Player::ClearDungonCostSniperBulletCount() {
  Info().clear_dungoncostsniperbulletcount();
  SaveInfo();
}

int Player::GetDungonCostShootgunBulletCount() const { return Info().dungoncostshootgunbulletcount(); }

void Player::AddDungonCostShootgunBulletCount() {
  Info().set_dungoncostshootgunbulletcount(GetDungonCostShootgunBulletCount() + 1);
  SaveInfo();
}

void Player::ClearDungonCostShootgunBulletCount() {
  Info().clear_dungoncostshootgunbulletcount();
  SaveInfo();
}

}  // namespace corvane
