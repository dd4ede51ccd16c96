/*
 * Holds the two popups that end a purchase. The first reads the currency left in BattleDataSource
 * and the shop's panel state, which tells it whether a weapon or a part's upgrade is being paid
 * for. Buying a weapon moves the shop to the GetWeapon state, the only one in which the second
 * popup's buttons act. From there the player equips the weapon or declines, and both ways lead
 * back through BackPanel.
 */
#include "engine/widget/text.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/weapon_rows.h"
#include "game/progression/shop/weapon_shop_data.h"
#include "game/ui/framework/ui_base_controller.h"
#include "game/ui/framework/ui_sub_controller.h"
#include "game/ui/kit/language_label.h"

namespace {

using Currency = WeaponShopData::Currency;
using Ludra::SendUIMessage;
using Ludra::UIMessageContent;
using PanelState = WeaponShopData::PanelState;

WeaponShopData& Shop() { return BattleDataSource::Instance().GetWeaponShopData(); }

/// Confirms the purchase of the selected weapon or, on the upgrade screen, of its part's next level.
class WeaponBuyPop : public Ludra::UISubController {
 public:
  Ludra::UILayer layer() const override { return Ludra::UILayer::Tip; }

  void Init(engine::Ref<engine::SceneObject> root) override {
    UISubController::Init(root);
    OnClick("Box/Close", [this] { Close(); });
    OnClick("Box/DetermineBtn", [this] { OnClickBuyButton(); });
  }

 private:
  // Every coin other than Dim counts as gold.
  static Currency ChosenCurrency() {
    return BattleDataSource::Instance().coin == BattleDataSource::Coin::Dim ? Currency::Diamond : Currency::Gold;
  }
  static bool IsUpgrade() { return Shop().panelState() == PanelState::Upgrade; }

  std::string_view p_enterAnimationName() const override { return "Open"; }

  void OnEnter() override {
    const WeaponData& weapon = Shop().GetCurrentWeaponData();
    const Currency currency = ChosenCurrency();
    // On the upgrade screen the part's name follows the weapon's, after a space; for a purchase
    // nothing is added.
    const std::string part = IsUpgrade() ? " " + WeaponData::GetUpgradeItemName(Shop().currentUpgradeIndex) : "";
    Find<engine::Text>("Box/WeaponName")->text = Translated(weapon.row.name) + part;
    // An upgrade is priced by the selected part's next level, a weapon by its price after any
    // discount.
    Find<engine::Text>("Box/Price/Label")->text =
        std::to_string(IsUpgrade() ? Shop().GetUpgradeData().Cost(currency) : weapon.PriceToPay(currency));
    Child("Box/Price/Gol")->SetActive(currency == Currency::Gold);
    Child("Box/Price/Dim")->SetActive(currency == Currency::Diamond);
  }

  void OnClickBuyButton() {
    Close();
    // The panel state chooses what is paid for, so it is tested before EnterPanel changes it
    // below.
    if (IsUpgrade()) {
      Shop().Upgrade(ChosenCurrency());
      GlobalDataSource::CreatUpgradeEffect();
      // Sent after the upgrade, so that the screen redraws with the new level.
      SendUIMessage(UIMessageContent::UpdatePanel);
    } else {
      Shop().BuyWeapon(ChosenCurrency());
      // The weapon is bought first, because the GetWeapon screen offers to equip it.
      Shop().EnterPanel(PanelState::GetWeapon);
    }
    // Both kinds of purchase change what the player can still afford, so these updates go out
    // after either branch.
    SendUIMessage(UIMessageContent::UpdateMaxLeveBtn);
    SendUIMessage(UIMessageContent::UpdateExpenses);
  }
};

/// Offers to equip the weapon that was just bought.
class WeaponEquipPop : public Ludra::UISubController {
 public:
  Ludra::UILayer layer() const override { return Ludra::UILayer::Noraml; }

  void Init(engine::Ref<engine::SceneObject> root) override {
    UISubController::Init(root);
    OnClick("CloseBtn", &Decline);
    OnClick("EquipBtn", &Equip);
  }

 private:
  std::string_view p_enterAnimationName() const override { return "PanelEnter"; }
  void OnEnter() override {
    Find<engine::Text>("WeaponName")->text = Translated(Shop().GetCurrentWeaponData().row.name);
  }

  static void Decline() {
    // Once the shop has left GetWeapon, another click on either button does nothing, so a quick
    // second click cannot go back twice.
    if (Shop().panelState() != PanelState::GetWeapon) return;
    SendUIMessage(UIMessageContent::WeaponRefresh);
    // Cleared before going back, unlike in Equip, so that the front does not feature the declined
    // weapon again.
    BattleDataSource::Instance().ClearWeaponShopShowWeaponDefine();
    Shop().BackPanel();
  }

  // The featured weapon is forgotten last, so that the front shows the new weapon once more.
  static void Equip() {
    if (Shop().panelState() != PanelState::GetWeapon) return;
    // Equipping comes first, while the bought weapon is still the shop's current one.
    Shop().EquipWeapon();
    Shop().BackPanel();
    BattleDataSource::Instance().ClearWeaponShopShowWeaponDefine();
  }
};

// Initialising these two constants registers the popups under their tags. The classes are local to
// this file, so other code opens them by tag, as AskToSpend does.
const auto kBuyRegistered = Ludra::ControllerType::Of<WeaponBuyPop>(Ludra::UITag::WeaponBuyPop);
const auto kEquipRegistered = Ludra::ControllerType::Of<WeaponEquipPop>(Ludra::UITag::WeaponEquipPop);

}  // namespace
