/*
 * Keeps progress tied to levels: rewards taken, keys found, condition values, guide steps and the
 * recovery record. Most of it sits in keyed lists inside Info(), read with a default when a level
 * has no entry. The recovery record is held beside that message as a shared object, so callers
 * work on the stored instance itself.
 */
#include "game/data/save/entry_list.h"
#include "game/data/save/player.h"
#include "game/data/save/save_record.h"

namespace corvane {

// Returns a yes/no flag, not a number; a level without an entry counts as not yet collected.
bool Player::GetLevelRewardGainCount(int levelId) const { return entries::Get(Info().levelrewards(), levelId, false); }

void Player::SetLevelRewardGainCount(int levelId, bool isGet) {
  entries::Set(Info().mutable_levelrewards(), levelId, isGet);
  SaveInfo();
}

// Tests whether an entry exists, not what it holds. A key stored with targetId 0 therefore counts
// as found, although GetLevelKey returns 0 both for it and for a missing key.
bool Player::IsGetKey(int level) const { return entries::Contains(Info().levelkeys(), level); }

int Player::GetLevelKey(int level) const { return entries::Get(Info().levelkeys(), level, 0); }

void Player::SetLevelKey(int level, int targetId) {
  entries::Set(Info().mutable_levelkeys(), level, targetId);
  SaveInfo();
}

int Player::Keys() const { return Info().keys(); }

void Player::SetKeys(int val) {
  Info().set_keys(val);
  SaveInfo();
}

int Player::GetLevelConditionValue(int levelID) const { return entries::Get(Info().levelconditiondic(), levelID, 0); }

void Player::SetLevelConditionValue(int levelID, int value) {
  entries::Set(Info().mutable_levelconditiondic(), levelID, value);
}

std::vector<int> Player::GuideLVs() const { return {Info().guidelvs().begin(), Info().guidelvs().end()}; }

void Player::SetGuideInfo(int lv) {
  Info().add_guidelvs(lv);
  SaveInfo();
}

bool Player::IsFirstLogin() const { return Info().firstlogin(); }

void Player::OnFirstLogin() { Info().set_firstlogin(false); }

data::Guide Player::GetGuideState() const { return static_cast<data::Guide>(Info().guide()); }

void Player::SetGuideState(data::Guide guide) {
  Info().set_guide(static_cast<int>(guide));
  SaveInfo();
}

// A guide never asked about before is recorded as needed, which is why this query is not const.
// SetGuid with false turns it off, and later calls then leave that value alone.
bool Player::HasNeedGuid(GlobalTypes::GuidType guidType) {
  if (entries::SetIfAbsent(Info().mutable_guidedic(), guidType, true)) SaveInfo();
  return entries::Get(Info().guidedic(), guidType, true);
}

void Player::SetGuid(GlobalTypes::GuidType guidType, bool isNeed) {
  entries::Set(Info().mutable_guidedic(), guidType, isNeed);
  SaveInfo();
}

// Creates the record on first use, so the result is not null. The caller shares ownership of the
// stored object, and edits made through the pointer do not call SaveInfo by themselves.
std::shared_ptr<data::RecoveryRecordData> Player::RecoveryRecordData() {
  if (!record->recoveryRecordData) record->recoveryRecordData = std::make_shared<data::RecoveryRecordData>();
  return record->recoveryRecordData;
}

void Player::SetRecoveryRecordData(std::shared_ptr<data::RecoveryRecordData> recovery) {
  record->recoveryRecordData = std::move(recovery);
  SaveInfo();
}

}  // namespace corvane
