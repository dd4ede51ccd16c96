/*
 * Holds the player's own ranking entry, the list of ranked players and the timing of the ranking
 * rounds. The entry and the list live directly in the record, the plain numbers in Info().
 * InitMRankData has to supply an entry before the time, country or name can be set, and
 * SetRankActRound starts a round with an empty list that RefreshRankDatas fills.
 */
#include "game/data/save/player.h"
#include "game/data/save/save_record.h"

namespace corvane {

// May be null until InitMRankData has run. The pointer refers to the stored entry, so edits
// through it change the record without a SaveInfo call.
std::shared_ptr<data::RankData> Player::MRankData() const { return record->ownRank; }

void Player::InitMRankData(std::shared_ptr<data::RankData> entry) {
  record->ownRank = std::move(entry);
  SaveInfo();
}

void Player::SetRankTime(int time) {
  // Without an entry the value is dropped, not kept for later; the country and name setters work
  // the same way.
  if (!record->ownRank) return;
  record->ownRank->set_consumetime(time);
  SaveInfo();
}

void Player::SetRankCountry(const std::string& countryCode) {
  if (!record->ownRank) return;
  record->ownRank->set_country(countryCode);
  SaveInfo();
}

void Player::SetRankName(const std::string& name) {
  if (!record->ownRank) return;
  record->ownRank->set_rankingsernum(name);
  SaveInfo();
}

RankList Player::RankDatas() const { return record->rankDatas; }

// Replaces the whole list; nothing is merged with the earlier one.
void Player::RefreshRankDatas(RankList rankDatas) {
  record->rankDatas = std::move(rankDatas);
  SaveInfo();
}

int Player::RankingLv() const { return Info().rankinglv(); }

void Player::SetRankingLv(int level) {
  Info().set_rankinglv(level);
  SaveInfo();
}

int Player::RankActRefreshTime() const { return Info().rankactrefreshtime(); }

void Player::SetRankActRefreshTime(int time) {
  Info().set_rankactrefreshtime(time);
  SaveInfo();
}

int Player::StartRankTime() const { return Info().startranktime(); }

void Player::SetStartRankTime(int time) {
  Info().set_startranktime(time);
  SaveInfo();
}

int Player::RankActRound() const { return Info().rankactround(); }

void Player::SetRankActRound(int round) {
  // The old standings belong to the earlier round. They are cleared even if the same round number
  // is set again.
  record->rankDatas.clear();
  Info().set_rankactround(round);
  SaveInfo();
}

bool Player::IsStartCurRank() const { return Info().isstartcurrank(); }

void Player::SetCurRankStartOrEnd(bool started) {
  Info().set_isstartcurrank(started);
  SaveInfo();
}

int Player::RankingOrder() const { return Info().currankoorder(); }

void Player::SetRankOrder(int place) {
  Info().set_currankoorder(place);
  SaveInfo();
}

int Player::GetLastLottery10Time() const { return Info().lottery10time(); }

void Player::SetLottery10Time(int time) {
  Info().set_lottery10time(time);
  SaveInfo();
}

}  // namespace corvane
