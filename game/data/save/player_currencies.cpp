/*
 * Reads and changes the player's balances, level items and buff records, all held in the message
 * returned by Info(). Changes go to that message first and are then passed on with SaveInfo().
 * Spending goes through CostCurrency, which computes the new balance and hands it to the matching
 * setter, so gold spending also reaches the task system.
 */
#include <algorithm>

#include "game/data/save/entry_list.h"
#include "game/data/save/player.h"
#include "game/data/save/save_record.h"
#include "game/rewards/tasks/task_manager.h"

namespace corvane {

int Player::Hp() const { return Info().hp(); }

void Player::SetHp(int val) {
  Info().set_hp(val);
  SaveInfo();
}

int Player::Coins() const { return Info().coins(); }

void Player::SetCoins(int val) {
  Info().set_coins(val);
  SaveInfo();
}

int Player::Dollars() const { return Info().dollars(); }

void Player::SetDollars(int val, std::string_view reason) {
  // Must be taken before set_dollars, because Dollars() reads the same field. Going from 30 to 80
  // gives 50 and reports GetGoldNum; going from 80 to 30 gives -50 and reports UseGoldNum with 50.
  const int change = val - Dollars();
  Info().set_dollars(std::max(val, 0));
  SaveInfo();
  const auto condition = change > 0 ? TaskConditionType::GetGoldNum : TaskConditionType::UseGoldNum;
  TaskManager::Instance().UpdateTaskPrograss(condition, std::abs(change));
}

int Player::Diamonds() const { return Info().diamonds(); }

void Player::SetDiamonds(int val) {
  Info().set_diamonds(val);
  SaveInfo();
}

// Gold is kept in the dollars field, hence the SetDollars call.
void Player::CostCurrency(CostData::CurrencyType currencyType, int value, std::string_view reason) {
  switch (currencyType) {
    case CostData::CurrencyType::Gold: SetDollars(Dollars() - value, reason); break;
    case CostData::CurrencyType::Diamond: SetDiamonds(Diamonds() - value); break;
  }
}

data::CurrencyType Player::FreeMoneyType() const { return static_cast<data::CurrencyType>(Info().freemoneytype()); }

void Player::SetFreeMoneyType(data::CurrencyType type) {
  Info().set_freemoneytype(static_cast<int>(type));
  SaveInfo();
}

int Player::GetLevelItemCountByID(int itemID) const { return entries::Get(Info().mylevelitems(), itemID, 0); }

void Player::AddLevelItem(int itemID, int add) {
  if (itemID <= 0) return;
  entries::Increase(Info().mutable_mylevelitems(), itemID, add);
  SaveInfo();
}

// The last unit removes the whole entry instead of leaving a zero: a count of 3 becomes 2, while a
// count of 1 takes the Remove branch.
void Player::ConsumeLevelItem(int itemID) {
  if (GetLevelItemCountByID(itemID) > 1) {
    entries::Increase(Info().mutable_mylevelitems(), itemID, -1);
  } else {
    entries::Remove(Info().mutable_mylevelitems(), itemID);
  }
  SaveInfo();
}

engine::OrderedMap<int, int> Player::BuffOpenDictionaries() const {
  return entries::ToMap<int>(Info().buffopendictionaries());
}

void Player::Add_BuffOpenDictionaries(int levelItemBuffID, int recordPoint) {
  entries::Set(Info().mutable_buffopendictionaries(), levelItemBuffID, recordPoint);
  SaveInfo();
}

void Player::Remove_BuffOpenDictionaries(int levelItemBuffID) {
  entries::Remove(Info().mutable_buffopendictionaries(), levelItemBuffID);
  SaveInfo();
}

}  // namespace corvane
