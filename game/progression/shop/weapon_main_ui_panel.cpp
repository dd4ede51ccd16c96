/*
 * Fronts the shop with the featured weapon and makes it the shop's current selection, so that
 * buying, upgrading and the jump into its list act on it. Entering picks the weapon and shows its
 * model; a purchase redraws the balances, texts and buttons but leaves the model alone. The two
 * list buttons show the weapon in use of their type and can carry the discount tag.
 */
#include "engine/widget/image.h"
#include "engine/widget/rect_transform.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/tables/weapon_rows.h"
#include "game/progression/shop/shop_panel.h"
#include "game/rewards/draw/draw_widgets.h"
#include "game/ui/kit/language_label.h"

namespace {

using PanelState = WeaponShopData::PanelState;

/// The shop's front: one featured weapon, and the ways into the rifle and shotgun lists.
class WeaponMainUIPanel : public ShopPanel {
 public:
  void Init(engine::Ref<engine::SceneObject> root) override;

 private:
  static inline const PriceWidgets kPrices{"Buttons/GreenBtn", "Buttons/BlueBtn", "Buttons/GreenBtn/Tag", "Discount"};

  void OnEnter() override;
  void ShowFeatured() const;
  void ShowListButton(const std::string& button, GlobalTypes::WeaponType type) const;
  static void OpenFeaturedInList();
};

void WeaponMainUIPanel::Init(engine::Ref<engine::SceneObject> root) {
  constexpr int kLinkText = 60018;
  constexpr float kLineThickness = 3;
  ShopPanel::Init(root);
  // The words go in first, as the width measured below depends on them. Words 120 wide get a line
  // of 120 by 3.
  SetText("WeaponBtn/Label", Global::GetLanguage(kLinkText));
  // The underline spans the words, whatever their length in the player's language.
  const float width = Find<engine::Text>("WeaponBtn/Label")->PreferredWidth();
  engine::RectTransform::Of(*Child("WeaponBtn/Line")).SetSize({width, kLineThickness});
  BindPurchase(kPrices);
  OnClick("ShootingSniperBtn", [] { Shop().EnterPanel(PanelState::BossSniper); });
  OnClick("ShootingShotBtn", [] { Shop().EnterPanel(PanelState::BossShotGun); });
  OnClick("Buttons/UpgradeBtn", [] { Shop().EnterPanel(PanelState::Upgrade); });
  OnClick("WeaponBtn", &OpenFeaturedInList);
  for (const auto message : {Ludra::UIMessageContent::WeaponDimBuy, Ludra::UIMessageContent::WeaponGolBuy}) {
    AddMessage(message, [this] {
      ShowBalances();
      ShowFeatured();
    });
  }
}

void WeaponMainUIPanel::OnEnter() {
  ShopPanel::OnEnter();
  const corvane::WeaponDefine* featured = BattleDataSource::Instance().GetWeaponShopShowWeaponDefine();
  // Without a featured weapon the search uses id 0. When the search finds nothing, the first
  // weapon of list 2, the rifles and snipers, takes its place.
  const auto position = Shop().Find(featured ? featured->id : 0).value_or(WeaponShopData::Position{2, 0});
  Shop().weaponType = position.page;
  Shop().currentWeaponIndex = position.index;
  ShowModel(Selected());
  ShowFeatured();
}

void WeaponMainUIPanel::ShowFeatured() const {
  const WeaponData& weapon = Selected();
  SetText("WeaponName", Translated(weapon.row.name));
  SetText("Description", Global::GetLanguage(weapon.row.Describe));
  ShowPrices(kPrices, weapon);
  Child("Buttons/EquippedBtn")->SetActive(weapon.IsEquipped());
  Child("Buttons/UpgradeBtn")->SetActive(weapon.IsEquipped());
  ShowListButton("ShootingSniperBtn", GlobalTypes::WeaponType::Riflt);
  ShowListButton("ShootingShotBtn", GlobalTypes::WeaponType::Shotgun);
}

// The tag sits on the button whose type equals that of the featured weapon, and goes once the
// weapon is owned. The label is filled either way, as it stays unseen while the tag is hidden.
void WeaponMainUIPanel::ShowListButton(const std::string& button, GlobalTypes::WeaponType type) const {
  const int inUse = corvane::Player::Instance().GetWeaponInUse(type);
  Find<engine::Image>(button + "/Picture")->sprite = WeaponDiagram(inUse);
  const WeaponData& featured = Selected();
  const bool holdsTheOffer = GlobalTypes::WeaponType{featured.row.weaponType} == type;
  Child(button + "/Discount")->SetActive(holdsTheOffer && featured.IsDiscounted() && !featured.IsOwned());
  SetText(button + "/Discount/Label", featured.DiscountText());
}

// Entering a list normally selects its equipped weapon, which would lose the featured one. With
// the switch off during this call, a featured weapon at index 4 stays selected even if the
// equipped one stands at index 1. Switching it back on lets later entries select the equipped
// weapon again.
void WeaponMainUIPanel::OpenFeaturedInList() {
  Shop().isAutoSetWeaponIndex = false;
  Shop().EnterPanel(WeaponShopData::StateOfList(Shop().weaponType));
  Shop().isAutoSetWeaponIndex = true;
}

const auto kRegistered = Ludra::ControllerType::Of<WeaponMainUIPanel>(Ludra::UITag::WeaponMainUIPanel);

}  // namespace
