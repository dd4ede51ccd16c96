#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/lifetime.h"
#include "game/core/types/global_types.h"
#include "game/core/types/weapon_shop_types.h"
#include "game/data/state/attribute_show_data.h"
#include "game/progression/shop/weapon_data.h"

/// The model behind the weapon shop: four lists of weapons, the screen that shows with the way back, and buying,
/// equipping and upgrading. Every change goes to the save at once. The screens check the balance before they spend.
class WeaponShopData : public WeaponShopTypes {
 public:
  using WeaponData = ::WeaponData;
  using Currency = WeaponData::Currency;
  using List = std::vector<std::shared_ptr<WeaponData>>;
  using Needs = std::span<const AttributeShowData>;

  /// What one step of the selected part brings and costs.
  struct UpgradeData {
    int Cost(Currency currency) const { return currency == Currency::Gold ? gold : diamonds; }

    WeaponData::Totals gains{};
    int gold = 0, diamonds = 0;
  };

  /// Where a weapon stands.
  struct Position {
    int page = 0, index = 0;
  };

  WeaponShopData();

  /// Catches up with what other screens have written to the save.
  void RefreshFromSave();
  /// Puts the weapons of the open chapters on sale.
  void UpdateLockState();

  PanelState panelState() const { return s_panelState; }
  /// Leaves the way back as it is.
  void SetPanelState(PanelState state);
  void EnterPanel(PanelState state);
  void BackPanel();
  void ClearStateStack() { s_panelStateStack.clear(); }
  static PanelState StateOfList(int page) { return PanelState{page + static_cast<int>(PanelState::RangeSniper)}; }

  /// Empty outside the list screens, and for an index that is no list.
  const List& GetWeaponDataList() const;
  const List& GetWeaponDataList(int index) const;
  WeaponData& GetCurrentWeaponData() const { return *s_weaponDataCollection.at(weaponType).at(currentWeaponIndex); }
  /// 0 when no weapon of the current list is equipped.
  int GetCurrentEquipWeaponIndex() const;
  std::optional<Position> Find(int weaponID) const;
  /// Those with a discount that the player lacks.
  List canBuyDiscountWeaponList() const;

  void BuyWeapon(Currency currency);
  /// For a weapon that is given outside the shop.
  void GetNewWeapon(int weaponID);
  void EquipWeapon() { EquipWeapon(GetCurrentWeaponData().weaponID); }
  void EquipWeapon(int weaponID);

  /// Raises every attribute of the selected part that is below its top level.
  void Upgrade(Currency currency);
  bool UpgradeItemIsOver() const;
  UpgradeData GetUpgradeData() const;

  /// The cheapest way to a weapon that meets a level's needs.
  AutoLinkData GetAutoLinkData(GlobalTypes::WeaponType fittedWeapon, Needs needAttribute) const;
  /// The part of the selected weapon that can raise the first unmet need, or -1.
  int GetAutoLinkUpgradeIndex(Needs needs) const;

  engine::Action<PanelState> panelStateChangeEvent;
  /// The selected list, the weapon in it, and that weapon's part.
  int weaponType = 0;
  int currentWeaponIndex = 0;
  int currentUpgradeIndex = 0;
  /// Whether entering a list selects its equipped weapon.
  bool isAutoSetWeaponIndex = true;

 private:
  std::span<corvane::AttributeInfo> CurrentPart() const;

  std::array<List, 4> s_weaponDataCollection;
  PanelState s_panelState = PanelState::None;
  std::vector<PanelState> s_panelStateStack;
};
