/*
 * Keeps the weapon side of the player's record: who owns what, the weapon in use for each type,
 * bullets, restore times, fragments and the shotgun range. Apart from the range ratio, which is a
 * plain field, these are lists of key and value entries, and a read names the result for an absent
 * key. Setters change the record and then mostly call SaveInfo, so a caller needs no save of its
 * own. Limits, types and originals come from the weapon's table row, which may not exist.
 */
#include <algorithm>

#include "engine/base/log.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/entry_list.h"
#include "game/data/save/player.h"
#include "game/data/save/save_record.h"
#include "game/data/tables/data_manager.h"
#include "game/rewards/tasks/task_manager.h"

namespace corvane {
namespace {

using data::WeaponState;

constexpr int kShotgunRangeTalent = 3;

// Without a row the limit is 0, so SetWeaponBulletCount stores 0 for such an id whatever it is
// given.
int BulletLimit(int weaponId) {
  const WeaponDefine* row = Tables().GetWeaponByid(weaponId);
  return row ? row->bulletLimit : 0;
}

}  // namespace

engine::OrderedMap<int, WeaponState> Player::Weapons() const { return entries::ToMap<WeaponState>(Info().weapons()); }

engine::OrderedMap<int, WeaponState> Player::OriginalWeapons() const {
  engine::OrderedMap<int, WeaponState> best;
  for (const auto& [id, state] : Weapons()) {
    const WeaponDefine* row = Tables().GetWeaponByid(id);
    if (!row) continue;  // Retired weapons stay in the record.
    // Several ids can share one originalId. The greatest state wins, so the result depends on the
    // numeric order of WeaponState.
    WeaponState& bestState = best[row->originalId];
    bestState = std::max(bestState, state);
  }
  return best;
}

void Player::SetWeaponOwn(int weaponId) {
  // Id 0 is turned away before anything is written, saved or reported to the tasks.
  if (weaponId == 0) return;
  entries::Set(Info().mutable_weapons(), weaponId, WeaponState::Own);
  SaveInfo();
  // Comes after the entry is written, so that a count of owned weapons taken during the update
  // includes the new one.
  TaskManager::Instance().UpdateTaskPrograss(TaskConditionType::OwnWeaponNum, 0);
}

void Player::SetWeaponInStock(int weaponId) {
  entries::Set(Info().mutable_weapons(), weaponId, WeaponState::InStock);
  SaveInfo();
}

// Marks the entry Inactive without the SaveInfo call that the other setters make.
void Player::RetireWeapon(int weaponId) { entries::Set(Info().mutable_weapons(), weaponId, WeaponState::Inactive); }

bool Player::IsWeaponOwn(int weaponId) const {
  return entries::Get(Info().weapons(), weaponId, WeaponState::Inactive) == WeaponState::Own;
}

// An absent id reads as Inactive, so an id that was never recorded is inactive and not owned.
// InStock is neither.
bool Player::IsWeaponInactive(int weaponId) const {
  return entries::Get(Info().weapons(), weaponId, WeaponState::Inactive) == WeaponState::Inactive;
}

// The measure is the number of entries in the record, not of rows in the table. A single InStock
// entry makes this false.
bool Player::IsOwnAllWeapon() const { return GetOwnWeaponNum() == Info().weapons_size(); }

int Player::GetOwnWeaponNum() const {
  return std::ranges::count_if(Info().weapons(),
                               [](const auto& entry) { return WeaponState{entry.value()} == WeaponState::Own; });
}

int Player::GetWeaponInUse(GlobalTypes::WeaponType weaponType) const {
  return entries::Get(Info().weaponsinuse(), weaponType, -1);
}

// The list is keyed by weapon type and holds the id as its value, so the values are searched.
bool Player::IsWeaponInUse(int weaponId) const {
  return std::ranges::any_of(Info().weaponsinuse(), [&](const auto& entry) { return entry.value() == weaponId; });
}

void Player::SetWeaponInUse(int weaponId) {
  const WeaponDefine* row = Tables().GetWeaponByid(weaponId);
  // The row supplies the type under which the id is stored. Without it the current choice stays.
  if (!row) return engine::LogError("Weapon {} cannot be used: it has no row", weaponId);
  entries::Set(Info().mutable_weaponsinuse(), row->weaponType, weaponId);
  SaveInfo();
}

int Player::SetDefaultWeaponDirectly(GlobalTypes::WeaponType weaponType) {
  const auto& rows = Tables().Weapon;
  // The first row of the type is the default, so the order of the table decides which weapon is
  // given.
  const auto row = std::ranges::find(rows, static_cast<int>(weaponType), &WeaponDefine::weaponType);
  if (row == rows.end()) return -1;
  SetWeaponOwn(row->id);
  SetWeaponInUse(row->id);
  return row->id;
}

const WeaponDefine* Player::GetCommonWeaponByOriginalId(int originalId) const {
  for (const WeaponDefine& row : Tables().Weapon) {
    if (row.originalId == originalId && row.isCommon >= 1) return &row;
  }
  return nullptr;
}

int Player::GetWeaponBulletCount(int weaponId) {
  // The first read stores a full load, which is why this method is not const and why IsFullBullets
  // is true for a weapon with no count yet.
  entries::SetIfAbsent(Info().mutable_weaponsbullets(), weaponId, BulletLimit(weaponId));
  return entries::Get(Info().weaponsbullets(), weaponId, 0);
}

void Player::SetWeaponBulletCount(int weaponId, int val) {
  // With a limit of 30, a val of 35 is stored as 30 and -2 as 0.
  entries::Set(Info().mutable_weaponsbullets(), weaponId, std::max(0, std::min(val, BulletLimit(weaponId))));
  SaveInfo();
}

bool Player::IsFullBullets(int weaponId) {
  const WeaponDefine* row = Tables().GetWeaponByid(weaponId);
  return row && GetWeaponBulletCount(weaponId) >= row->bulletLimit;
}

int Player::GetRestoreTimestamp(int weaponId) const { return entries::Get(Info().timestampofgetbullet(), weaponId, 0); }

void Player::OnBulletsRestore(int weaponId, int timestamp) {
  entries::Set(Info().mutable_timestampofgetbullet(), weaponId, timestamp);
  SaveInfo();
}

int Player::GetFragmentCounts(int weaponId) const { return entries::Get(Info().weaponfragments(), weaponId, 0); }

void Player::SetFragmentCounts(int weaponId, int count) {
  entries::Set(Info().mutable_weaponfragments(), weaponId, count);
  SaveInfo();
}

float Player::ShotgunRangeRatio() const { return Info().shotgunrangeratio(); }

void Player::SetShotgunRangeRatio(float ratio) {
  const TalentDefine* talent =
      ContrastTest::AddDungeonExpedition() ? Tables().GetTalentByID(kShotgunRangeTalent) : nullptr;
  if (talent && GetTalentSkills(talent->ID) >= 1) {
    const int percent = GetTalentSkills(talent->ID) * talent->increaseParam;
    // GetTalentSkills of 3 and an increaseParam of 5 make 15 percent, so the ratio is multiplied
    // by 1.15. The product is what gets stored, so pass the plain ratio: passing back the stored
    // one would add the bonus twice.
    ratio *= static_cast<float>(percent) * 0.01f + 1;
  }
  Info().set_shotgunrangeratio(ratio);
  SaveInfo();
}

}  // namespace corvane
