/*
 * Turns a row of the weapon property table into a record with the value and prices of one level.
 * The record keeps a pointer to its row, which must outlive it. After changing `level`, call
 * `UpdateValueAndCost`, or the old figures remain.
 */
#include "game/data/attributes/attribute_info.h"

#include "game/core/global.h"
#include "game/data/tables/data_manager.h"

namespace corvane {

AttributeInfo::AttributeInfo(const WeaponPropertyDefine& row, int level)
    : id(row.ID),
      type(static_cast<AttributeType>(row.propertyType)),
      name(GetTypeName(type)),
      maxLevel(std::ssize(row.ValueList) - 1),
      level(level),
      row(&row) {
  UpdateValueAndCost();
}

AttributeInfo AttributeInfo::GetAttributeInfoByAttributeID(int attributeID, int level) {
  const WeaponPropertyDefine* row = Tables().GetWeaponPropertyByID(attributeID);
  return row ? AttributeInfo(*row, level) : GetNormal();
}

AttributeInfo AttributeInfo::GetNormal() {
  AttributeInfo empty;
  empty.type = AttributeType::NoFind;
  return empty;
}

std::string AttributeInfo::GetTypeName(AttributeType type) {
  constexpr int kFirstTypeNameText = 110000;
  // The texts follow the enum's order: `Hurt` is 110000 and `Reload` 110004.
  return Global::GetLanguage(kFirstTypeNameText + static_cast<int>(type));
}

void AttributeInfo::UpdateValueAndCost() {
  if (!row) return;
  value = GetValueByLevel(level);
  costDatas = {{{CostData::CurrencyType::Gold, row->CostCoinList.at(level)},
                {CostData::CurrencyType::Diamond, row->CostDiamondList.at(level)}}};
}

float AttributeInfo::GetValueByLevel(int level) const { return row ? row->ValueList.at(level) : 0; }

}  // namespace corvane
