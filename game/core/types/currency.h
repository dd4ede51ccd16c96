#pragma once

#include <map>
#include <string_view>

#include "game/core/types/global_types.h"

/// An amount of one currency, or of one item.
struct Currency {
  /// Reads "targetId:type:value|..." into prices by target id. The first entry of an id wins.
  static std::map<int, Currency> GetCurrencyDict(std::string_view str);

  GlobalTypes::CurrencyType type = GlobalTypes::CurrencyType::Coin;
  int value = 0;
  int itemID = 0;
};
