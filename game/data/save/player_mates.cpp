/*
 * Follows the collection of mates through equipment fragments, and stores treasure states and
 * talents. AddEquipmentFragments raises two tallies at once: the lasting one that decides
 * completion, and a temporary one that ReleaseTempFragments can drop without touching the first.
 * Completion is worked out on demand from the tables; CollectAllEquipment only reports it, and the
 * mate's state changes through SetMateState.
 */
#include <algorithm>

#include "game/data/save/entry_list.h"
#include "game/data/save/player.h"
#include "game/data/save/save_record.h"
#include "game/data/tables/data_manager.h"

namespace corvane {
namespace {

// The result is never negative, because std::clamp in AddEquipmentFragments needs an upper bound
// that is not below 0. Equipment without a table row gets 0, so no fragments can build up for it.
int MaxFragmentCount(int equipmentId) {
  const MateEquipmentDefine* row = Tables().GetMateEquipmentByID(equipmentId);
  return row ? std::max(row->maxFragmentCount, 0) : 0;
}

}  // namespace

int Player::CurMateSelect() const { return Info().curmateselect(); }

void Player::SetCurMateSelect(int mateId) {
  Info().set_curmateselect(mateId);
  SaveInfo();
}

int Player::GetEquipmentFragments(int equipmentId) const {
  return entries::Get(Info().fragmentcollected(), equipmentId, 0);
}

void Player::AddEquipmentFragments(int equipmentId, int addCount) {
  for (auto* counts : {Info().mutable_fragmentcollected(), Info().mutable_tempfragments()}) {
    // Each tally is capped on its own. With a maximum of 10, adding 5 to 8 collected and 2
    // temporary fragments gives 10 and 7. A negative addCount stops at 0.
    const int count = entries::Get(*counts, equipmentId, 0) + addCount;
    entries::Set(counts, equipmentId, std::clamp(count, 0, MaxFragmentCount(equipmentId)));
  }
  SaveInfo();
}

int Player::GetTempEquipmentFragments(int equipmentId) const {
  return entries::Get(Info().tempfragments(), equipmentId, 0);
}

void Player::ReleaseTempFragments(int equipmentId) {
  if (entries::Remove(Info().mutable_tempfragments(), equipmentId)) SaveInfo();
}

// Only the first mate in table order that lists this equipment is considered. Returns its ID once
// all of its equipment is complete, and -1 if pieces are missing or no mate uses the id.
int Player::CollectAllEquipment(int equipmentId) const {
  for (const GameMateDefine& mate : Tables().GameMate) {
    if (std::ranges::count(mate.equipments, equipmentId) > 0) return HasAllEquipment(mate) ? mate.ID : -1;
  }
  return -1;
}

// Equipment with a maximum of 0 counts as complete straight away, since 0 fragments already meet
// it.
bool Player::HasAllEquipment(const GameMateDefine& mate) const {
  return std::ranges::all_of(mate.equipments,
                             [this](int id) { return GetEquipmentFragments(id) >= MaxFragmentCount(id); });
}

data::MateState Player::MateState(int mateId) const {
  return entries::Get(Info().matestates(), mateId, data::MateState::MateCollecting);
}

void Player::SetMateState(int mateId, data::MateState mateState) {
  entries::Set(Info().mutable_matestates(), mateId, mateState);
  SaveInfo();
}

int Player::GetTreasureState(int weaponId) const { return entries::Get(Info().treasurestates(), weaponId, 0); }

void Player::SetTreasureState(int weaponId, int state) {
  entries::Set(Info().mutable_treasurestates(), weaponId, state);
  SaveInfo();
}

int Player::GetTalentSkills(int talentID) const { return entries::Get(Info().talentskills(), talentID, 0); }

void Player::AddTalentSkills(int talentID) {
  entries::Increase(Info().mutable_talentskills(), talentID, 1);
  SaveInfo();
}

int Player::GetTalentPoint() const { return Info().talentpoint(); }

void Player::SetTalentPoint(int point) {
  Info().set_talentpoint(point);
  SaveInfo();
}

int Player::GetDrawTalentCount() const { return Info().drawtalentcount(); }

void Player::AddDrawTalentCount() {
  Info().set_drawtalentcount(GetDrawTalentCount() + 1);
  SaveInfo();
}

}  // namespace corvane
