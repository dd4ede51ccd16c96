#pragma once

#include "game/progression/shop/weapon_shop_data.h"
#include "game/ui/framework/ui_sub_controller.h"

/// What the shop's three screens share: the balances, the way back, the showcase and the purchase buttons.
class ShopPanel : public Ludra::UISubController {
 public:
  Ludra::UILayer layer() const override { return Ludra::UILayer::Noraml; }
  void Init(engine::Ref<engine::SceneObject> root) override;
  void OnFrame() override;

 protected:
  using Currency = WeaponShopData::Currency;

  /// Where a screen keeps its purchase widgets.
  struct PriceWidgets {
    std::string gold, diamond, chapterTag, discountBadge;
  };

  static WeaponShopData& Shop();
  static WeaponData& Selected() { return Shop().GetCurrentWeaponData(); }

  std::string_view p_enterAnimationName() const override { return "PanelEnter"; }
  void OnEnter() override;
  void ShowBalances() const;
  void SetText(std::string_view path, std::string text) const;
  static void ShowModel(const WeaponData& weapon);

  void BindPurchase(const PriceWidgets& widgets);
  /// Hides them all for a weapon that is owned.
  void ShowPrices(const PriceWidgets& widgets, const WeaponData& weapon) const;
  /// Opens the confirmation, if the player has that much.
  static void AskToSpend(Currency currency, int amount);

 private:
  /// The shop's state, with all of its lists counting as one.
  static WeaponShopData::PanelState Page();

  WeaponShopData::PanelState ownPage{};
};
