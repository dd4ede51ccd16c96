#pragma once

#include <array>
#include <vector>

#include "game/data/attributes/attribute_info.h"

namespace corvane {
struct WeaponDefine;
}

/// One weapon of the shop: its prices, the levels of its parts, and whether the player has it.
class WeaponData {
 public:
  enum class WeaponState {
    Unlock,  // Not on sale before a later chapter.
    NotOwned,
    CanEquipped,
    Equipped,
  };
  enum class UpgradeItem { muzzle, trigger, scope, magazine };

  static constexpr int kPartCount = 4;
  using Currency = corvane::CostData::CurrencyType;
  using Part = std::vector<corvane::AttributeInfo>;
  /// By attribute type.
  using Totals = std::array<float, corvane::AttributeInfo::attributeCount>;

  explicit WeaponData(const corvane::WeaponDefine& row);

  /// Empty for an index that is no part.
  static std::string GetUpgradeItemName(int part);

  /// Takes the state and the parts' levels from the save.
  void ReadSave();
  void UpdateLockState();
  /// Sums the parts up, also for the battles to read.
  void UpdateAttributeValue();

  bool IsOwned() const { return weaponState == WeaponState::CanEquipped || IsEquipped(); }
  bool IsEquipped() const { return weaponState == WeaponState::Equipped; }
  /// The share of the price that is charged.
  float actualProportion() const { return isTakeProportion ? paymentProportion : 1; }
  bool IsDiscounted() const { return actualProportion() < 1; }
  /// As "25%".
  std::string DiscountText() const;
  /// 0 when it is not sold for that currency.
  int FullPrice(Currency currency) const;
  int PriceToPay(Currency currency) const { return static_cast<int>(actualProportion() * FullPrice(currency)); }

  const corvane::WeaponDefine& row;
  const int weaponID;
  /// The chapter from which it is on sale.
  const int unlockBuyLevel;
  const float paymentProportion;
  /// The discount applies once the weapon has been the featured one.
  bool isTakeProportion = false;
  WeaponState weaponState = WeaponState::Unlock;
  /// By `UpgradeItem`.
  std::array<Part, kPartCount> parts;
  Totals attributeValueArray{};
  /// With every part at its top level.
  Totals attributeMaxValueArray{};
};
