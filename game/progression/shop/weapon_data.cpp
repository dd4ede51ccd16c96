/*
 * Builds a shop weapon from its table row and the save, which gives the ownership and the levels
 * of the parts, and sums the parts' attributes into totals. `ReadSave` starts from scratch each
 * time, so it can be repeated whenever the save has changed.
 */
#include "game/progression/shop/weapon_data.h"

#include "engine/base/format.h"
#include "game/core/global.h"
#include "game/data/attributes/attribute_sources.h"
#include "game/data/save/player.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/weapon_rows.h"

using corvane::AttributeInfo;
using corvane::Player;

// A share of 0 or less in the table counts as full price; taken as it stands, 0 would bring the
// discounted price to nothing.
WeaponData::WeaponData(const corvane::WeaponDefine& row)
    : row(row),
      weaponID(row.id),
      unlockBuyLevel(row.unlockLevel),
      paymentProportion(row.actualProportion > 0 ? row.actualProportion : 1) {
  ReadSave();
}

std::string WeaponData::GetUpgradeItemName(int part) {
  constexpr int kFirstPartText = 120000;
  return part >= 0 && part < kPartCount ? Global::GetLanguage(kFirstPartText + part) : "";
}

void WeaponData::ReadSave() {
  Player& player = Player::Instance();
  // In the order of `UpgradeItem`, since the position here becomes the index into `parts`.
  const std::array properties = {&row.muzzleProperties, &row.triggerProperties, &row.scopeProperties,
                                 &row.magazineProperties};
  for (int part = 0; part < kPartCount; ++part) {
    parts[part].clear();
    for (const int id : *properties[part]) {
      const AttributeInfo attribute =
          AttributeInfo::GetAttributeInfoByAttributeID(id, player.GetAttributeUpdateInfo(weaponID, id));
      if (attribute.type != AttributeInfo::AttributeType::NoFind) parts[part].push_back(attribute);
    }
  }
  UpdateAttributeValue();

  // A weapon the player lacks starts as `Unlock`, and `UpdateLockState` then puts it on sale if
  // its chapter has come. With `unlockBuyLevel` 3 it stays locked in chapter 2 and becomes
  // `NotOwned` in chapter 3.
  weaponState = player.IsWeaponInUse(weaponID) ? WeaponState::Equipped
                : player.IsWeaponOwn(weaponID) ? WeaponState::CanEquipped
                                               : WeaponState::Unlock;
  UpdateLockState();
}

void WeaponData::UpdateLockState() {
  if (weaponState == WeaponState::Unlock && unlockBuyLevel <= GlobalDataSource::Instance().chapter)
    weaponState = WeaponState::NotOwned;
}

void WeaponData::UpdateAttributeValue() {
  attributeValueArray = attributeMaxValueArray = {};
  for (const Part& part : parts) {
    for (const AttributeInfo& attribute : part) {
      attributeValueArray[static_cast<int>(attribute.type)] += attribute.value;
      attributeMaxValueArray[static_cast<int>(attribute.type)] += attribute.GetValueByLevel(attribute.maxLevel);
    }
  }
  // Types that the weapon lacks are written as 0, so no older value of theirs remains.
  for (int type = 0; type < AttributeInfo::attributeCount; ++type) {
    corvane::WeaponAttributeData::Instance().SetWeaponAttributeValue(weaponID, AttributeInfo::AttributeType{type},
                                                                     attributeValueArray[type]);
  }
}

std::string WeaponData::DiscountText() const {
  // A share of 0.75 gives (1 - 0.75) * 100 = 25.
  return engine::Format("{0}%", engine::RoundToInt((1 - actualProportion()) * 100));
}

int WeaponData::FullPrice(Currency currency) const {
  return currency == Currency::Gold ? row.price : row.BuyCostDiamond;
}
