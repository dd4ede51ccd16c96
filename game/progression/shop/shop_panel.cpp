/*
 * Carries the behaviour that the shop's screens inherit: showing balances, going back, and
 * offering a weapon for gold or diamonds. A screen binds its purchase widgets once and then calls
 * ShowPrices for the weapon it shows. A click passes through AskToSpend, which records the
 * currency in the shared BattleDataSource and opens the confirmation popup; nothing is bought
 * here. The page noted on entering is compared each frame with the shop's current one, to decide
 * whether the screen takes input.
 */
#include "game/progression/shop/shop_panel.h"

#include "engine/base/format.h"
#include "engine/message/bus.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/tables/weapon_rows.h"
#include "game/ui/framework/ui_base_controller.h"
#include "game/ui/kit/language_label.h"
#include "game/ui/toasts/alert_tips.h"

using corvane::Player;

namespace {

constexpr int kDiscountText = 46009;
constexpr int kChapterLockText = 60004;

std::string Amount(int amount) { return BattleDataSource::Numdispose(std::to_string(amount)); }

}  // namespace

WeaponShopData& ShopPanel::Shop() { return BattleDataSource::Instance().GetWeaponShopData(); }

void ShopPanel::Init(engine::Ref<engine::SceneObject> root) {
  UISubController::Init(root);
  OnClick("BackBtn", [] { Shop().BackPanel(); });
  AddMessage(Ludra::UIMessageContent::UpdateCoin, [this] {
    SetText("Gold/Label", Global::CurrencyScaleConversion(Player::Instance().Dollars()));
    SetText("Diamond/Label", Global::CurrencyScaleConversion(Player::Instance().Diamonds()));
  });
}

// An override has to call this one, or OnFrame compares against a page that was never noted and
// may block the screen's input.
void ShopPanel::OnEnter() {
  ownPage = Page();
  ShowBalances();
}

void ShopPanel::OnFrame() {
  // The next page opens a moment after it is chosen, and this one must not change the choice meanwhile.
  p_root->GetOrAdd<engine::GroupAlpha>()->interactable = Page() == ownPage;
}

WeaponShopData::PanelState ShopPanel::Page() {
  using enum WeaponShopData::PanelState;
  const auto state = Shop().panelState();
  // Moving from one weapon list to another therefore does not block the screen. The test relies on
  // the list states standing together in the enum, from RangeSniper to BossShotGun.
  return state >= RangeSniper && state <= BossShotGun ? RangeSniper : state;
}

void ShopPanel::ShowBalances() const {
  SetText("Gold/Label", Amount(Player::Instance().Dollars()));
  SetText("Diamond/Label", Amount(Player::Instance().Diamonds()));
}

void ShopPanel::SetText(std::string_view path, std::string text) const {
  Find<engine::Text>(path)->text = std::move(text);
}

void ShopPanel::ShowModel(const WeaponData& weapon) {
  engine::Bus::Broadcast("WeaponShop_CreatWeapon", engine::Format("NewWeaponModel/{0}", weapon.row.srcName));
}

void ShopPanel::BindPurchase(const PriceWidgets& widgets) {
  SetText(widgets.discountBadge + "/WeaponDiscount", Global::GetLanguage(kDiscountText));
  // The weapon and its price are read at the click, not when the handler is bound, so the handlers
  // follow the selection.
  OnClick(widgets.diamond, [] { AskToSpend(Currency::Diamond, Selected().PriceToPay(Currency::Diamond)); });
  OnClick(widgets.gold, [] {
    const WeaponData& weapon = Selected();
    // A weapon in the state Unlock cannot be had for gold yet: the click only names the level it
    // waits for. The diamond button has no such condition.
    if (weapon.weaponState != WeaponData::WeaponState::Unlock)
      return AskToSpend(Currency::Gold, weapon.PriceToPay(Currency::Gold));
    AlertTips::ShowTips(engine::Format(Global::GetLanguage(kChapterLockText), weapon.unlockBuyLevel));
  });
}

void ShopPanel::ShowPrices(const PriceWidgets& widgets, const WeaponData& weapon) const {
  for (const auto& [button, currency] :
       {std::pair(widgets.gold, Currency::Gold), {widgets.diamond, Currency::Diamond}}) {
    // A full price of 0 means that the weapon is not sold for that currency, so its button is
    // hidden.
    Child(button)->SetActive(!weapon.IsOwned() && weapon.FullPrice(currency) > 0);
    SetText(button + "/Label", Amount(weapon.PriceToPay(currency)));
    SetText(button + "/FullPrice", Amount(weapon.FullPrice(currency)));
    // The full price appears next to the price to pay only when the two differ through a discount.
    Child(button + "/FullPrice")->SetActive(weapon.IsDiscounted());
  }
  Child(widgets.chapterTag)->SetActive(weapon.weaponState == WeaponData::WeaponState::Unlock);
  SetText(widgets.chapterTag + "/Label", engine::Format(Translated("CHAP{0}"), weapon.unlockBuyLevel));
  Child(widgets.discountBadge)->SetActive(!weapon.IsOwned() && weapon.IsDiscounted());
  SetText(widgets.discountBadge + "/Text", weapon.DiscountText());
}

void ShopPanel::AskToSpend(Currency currency, int amount) {
  const bool gold = currency == Currency::Gold;
  // The popup reads the currency from here when it opens, so it has to be set before that.
  BattleDataSource::Instance().coin = gold ? BattleDataSource::Coin::Gold : BattleDataSource::Coin::Dim;
  // Exactly enough passes: with 300 gold a price of 300 opens the popup, and 301 does nothing.
  if (amount > (gold ? Player::Instance().Dollars() : Player::Instance().Diamonds())) return;
  Ludra::UIBaseController::Instance()->OpenControllerr(Ludra::UITag::WeaponBuyPop);
}
