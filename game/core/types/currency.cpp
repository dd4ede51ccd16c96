/*
 * The entry "7:1:50" prices target 7 at 50 `Dollar`; entries with fewer than three numbers are
 * skipped.
 */
#include "game/core/types/currency.h"

#include "game/battle/config/packed_numbers.h"

std::map<int, Currency> Currency::GetCurrencyDict(std::string_view str) {
  std::map<int, Currency> prices;
  for (const std::vector<int>& entry : PackedNumbers(str, ':')) {
    if (entry.size() >= 3) prices.emplace(entry[0], Currency{GlobalTypes::CurrencyType{entry[1]}, entry[2]});
  }
  return prices;
}
