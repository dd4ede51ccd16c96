#pragma once

/// The shop's small types. `WeaponShopData` derives from this, so that they also read as `WeaponShopData::PanelState`.
struct WeaponShopTypes {
  enum class PanelState { None, Main, RangeSniper, RangeShotGun, BossSniper, BossShotGun, Upgrade, GetWeapon };
  enum class AutoLinkType { None, OnlyUpgrade, OnlyEquip, EquipAndUpgrade, BuyAndEquip, BuyAndUpgrade };

  /// The entry of a shop list, and what to do with it, that meets a level's needs.
  struct AutoLinkData {
    AutoLinkType type = AutoLinkType::None;
    int weaponIndex = 0;
  };
};
