#pragma once

#include "game/core/global_types.h"

/// An amount of one currency, or of one item.
struct Currency {
  GlobalTypes::CurrencyType type = GlobalTypes::CurrencyType::Coin;
  int value = 0;
  int itemID = 0;
};
