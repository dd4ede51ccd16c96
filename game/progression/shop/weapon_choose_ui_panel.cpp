/*
 * Shows one weapon list as a strip of toggles, together with the details and buttons of the chosen
 * weapon. Entering the panel fills the strip from the pool and switches one toggle on; that change
 * stores the index in the shop, and the rest of the screen is drawn from there. A purchase or an
 * equip redraws the buttons and owner marks without rebuilding the strip. Cells go back to the
 * pool before a new strip is built and when the panel is destroyed.
 */
#include "engine/widget/canvas.h"
#include "engine/widget/image.h"
#include "engine/widget/scroll_view.h"
#include "engine/widget/text.h"
#include "engine/widget/toggle.h"
#include "game/core/global.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/tables/weapon_rows.h"
#include "game/progression/shop/attribute_rows.h"
#include "game/progression/shop/shop_panel.h"
#include "game/rewards/draw/draw_widgets.h"
#include "game/ui/kit/language_label.h"
#include "game/ui/pools/object_pool.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using Link = WeaponShopData::AutoLinkType;

/// A weapon's cell in the strip, with its dot beneath the strip. Both come from the pool.
struct Tog_WeaponID {
  void InitWeaponUIData(const WeaponData& weapon) const;
  /// The mark of an owned weapon, green for the equipped one.
  void ShowOwnership(const WeaponData& weapon) const;
  void ShowChosen(bool chosen) const;
  void Destory() const;

  Ref<SceneObject> root, dot;
};

void Tog_WeaponID::InitWeaponUIData(const WeaponData& weapon) const {
  root->Child("WeaponID")->Get<engine::Text>()->text = Translated(weapon.row.name);
  root->Child("Picture")->Get<engine::Image>()->sprite = WeaponDiagram(weapon.weaponID);
  // `Unlock` is the state before the weapon's chapter has come, so the lock shows there.
  root->Child("Lock")->SetActive(weapon.weaponState == WeaponData::WeaponState::Unlock);
  root->Child("Discount")->SetActive(weapon.IsDiscounted() && !weapon.IsOwned());
  root->Child("Discount/Label")->Get<engine::Text>()->text = weapon.DiscountText();
  ShowOwnership(weapon);
  ShowChosen(false);
}

void Tog_WeaponID::ShowOwnership(const WeaponData& weapon) const {
  root->Child("Owned")->SetActive(weapon.IsOwned());
  root->Child("Owned")->Get<engine::Image>()->colour =
      weapon.IsEquipped() ? engine::Color{0.3f, 0.6f, 0.25f} : engine::Color{0.3f, 0.3f, 0.3f};
}

void Tog_WeaponID::ShowChosen(bool chosen) const {
  dot->Get<engine::Image>()->colour = chosen ? engine::kWhite : engine::Color{0.5f, 0.5f, 0.5f};
}

// The listener holds the panel and an index into its strip, so it is cleared before the toggle
// goes back. The toggle returns off and without a group, so that switching it on in its next strip
// counts as a change.
void Tog_WeaponID::Destory() const {
  if (!root) return;
  const auto toggle = root->Get<engine::Toggle>();
  toggle->changed.Clear();
  toggle->SetGroup(nullptr);
  toggle->SetOnSilently(false);
  Ludra::ObjectPool::Ensure().Push(root);
  Ludra::ObjectPool::Ensure().Push(dot);
}

/// One list of the shop: a strip of weapons, and the chosen one's attributes and buttons. When the player came from a
/// level that asks for more, it highlights the next step.
class WeaponChooseUIPanel : public ShopPanel {
 public:
  void Init(Ref<SceneObject> root) override;
  void Destroy() override;

 private:
  static inline const PriceWidgets kPrices{"Buttons/GoldBuyBtn", "Buttons/DiamondBuyBtn", "Buttons/GoldBuyBtn/Tag",
                                           "DiscountTag"};

  void OnEnter() override;
  void InitWeaponNameToggle();
  void ReturnCells();
  Ref<SceneObject> PopUnder(std::string_view parent, Ref<SceneObject> pooled) const;
  void OnValueChange(int index, bool chosen);
  void ShowWeaponData();
  void ShowButtons();
  void HighlightNextStep() const;
  void OnClickEquippedBtn();

  AttributeRows attributes;
  // One per weapon of the current list and in the same order, so an index here is also an index
  // into that list.
  std::vector<Tog_WeaponID> cells;
};

void WeaponChooseUIPanel::Init(Ref<SceneObject> root) {
  ShopPanel::Init(root);
  attributes = AttributeRows(Child("WeaponAttribute_BG/ItemPos"));
  BindPurchase(kPrices);
  OnClick("Buttons/GreenBtn", [this] { OnClickEquippedBtn(); });
  OnClick("Buttons/YellowBtn", [] { Shop().EnterPanel(WeaponShopData::PanelState::Upgrade); });
  OnClick("FightBtn", [] { Shop().SetPanelState(WeaponShopData::PanelState::None); });
  for (const auto message : {Ludra::UIMessageContent::WeaponDimBuy, Ludra::UIMessageContent::WeaponGolBuy}) {
    AddMessage(message, [this] {
      ShowBalances();
      ShowButtons();
    });
  }
}

// Switching the toggle on is what starts the display: its change reaches `OnValueChange`, the one
// caller of `ShowWeaponData`. `at` throws when the strip has no cell at the current index.
void WeaponChooseUIPanel::OnEnter() {
  ShopPanel::OnEnter();
  InitWeaponNameToggle();
  const Ref<SceneObject> chosen = cells.at(Shop().currentWeaponIndex).root;
  chosen->Get<engine::Toggle>()->SetOn(true);
  // The cells were added a moment ago, so the layout is brought up to date before the scroll view
  // looks for the chosen one.
  engine::Canvas::UpdateAll();
  Find<engine::ScrollView>("WeaponList")->CenterOn(*chosen);
}

void WeaponChooseUIPanel::InitWeaponNameToggle() {
  ReturnCells();
  Ludra::ObjectPool& pool = Ludra::ObjectPool::Ensure();
  for (const auto& weapon : Shop().GetWeaponDataList(Shop().weaponType)) {
    // Taken before the cell is added, so the first weapon gets 0. The listener captures this
    // number and not `cell`, since a growing vector moves its elements.
    const int index = static_cast<int>(cells.size());
    const Tog_WeaponID& cell =
        cells.emplace_back(PopUnder("WeaponList/Content", pool.Pop(Ludra::UITag::WeaponNameToggle)),
                           PopUnder("TagTargetPos", pool.Pop(Ludra::PrefabTag::Tag)));
    cell.InitWeaponUIData(*weapon);
    const auto toggle = cell.root->Get<engine::Toggle>();
    toggle->SetGroup(Find<engine::ToggleGroup>("WeaponList/Content"));
    toggle->changed.Add(this, [this, index](bool chosen) { OnValueChange(index, chosen); });
  }
}

// A pooled object may carry the pose of its last place, so the pose is reset once the new parent
// is set.
Ref<SceneObject> WeaponChooseUIPanel::PopUnder(std::string_view parent, Ref<SceneObject> pooled) const {
  pooled->SetParent(Child(parent), engine::Keep::LocalPose);
  pooled->ResetLocalPose();
  return pooled;
}

void WeaponChooseUIPanel::ReturnCells() {
  for (const Tog_WeaponID& cell : std::exchange(cells, {})) cell.Destory();
}

// Runs for a toggle going off as well as for one going on. Both repaint their dot, but only the
// one going on moves the shop's selection.
void WeaponChooseUIPanel::OnValueChange(int index, bool chosen) {
  cells[index].ShowChosen(chosen);
  if (!chosen) return;
  Shop().currentWeaponIndex = index;
  ShowWeaponData();
}

void WeaponChooseUIPanel::ShowWeaponData() {
  const WeaponData& weapon = Selected();
  SetText("WeaponAttribute_BG/WeaponNameText", Translated(weapon.row.name));
  SetText("Description", Global::GetLanguage(weapon.row.Describe));
  attributes.ShowWithLimits(weapon);
  ShowModel(weapon);
  ShowButtons();
}

void WeaponChooseUIPanel::ShowButtons() {
  const WeaponData& weapon = Selected();
  ShowPrices(kPrices, weapon);
  Child("Buttons/GreenBtn")->SetActive(weapon.IsOwned() && !weapon.IsEquipped());
  Child("Buttons/Equipped")->SetActive(weapon.IsEquipped());
  Child("Buttons/YellowBtn")->SetActive(weapon.IsEquipped());
  const auto& list = Shop().GetWeaponDataList(Shop().weaponType);
  // Pairs cell and weapon by position, which holds while `weaponType` is the list the strip was
  // built for. The whole strip is repainted because equipping one weapon takes the green mark from
  // another.
  for (size_t i = 0; i < cells.size(); ++i) cells[i].ShowOwnership(*list[i]);
  HighlightNextStep();
}

// Follows the link only while its weapon is the selected one. A `BuyAndUpgrade` link to index 3,
// with weapon 3 selected, points at GoldBuyBtn, after the purchase at GreenBtn, and once equipped
// at YellowBtn; a `BuyAndEquip` link ends at FightBtn instead. At another index the link counts as
// `None`, so FightBtn is hidden and the old highlight is closed without a new one.
void WeaponChooseUIPanel::HighlightNextStep() const {
  BattleDataSource& shared = BattleDataSource::Instance();
  const Link link = shared.autoLinkWeaponShopData.weaponIndex == Shop().currentWeaponIndex
                        ? shared.autoLinkWeaponShopData.type
                        : Link::None;
  const bool endsWithEquipping = link == Link::OnlyEquip || link == Link::BuyAndEquip;
  const WeaponData& weapon = Selected();
  Child("FightBtn")->SetActive(endsWithEquipping && weapon.IsEquipped());
  shared.CloseGuideProminent();
  if (link == Link::None) return;
  const char* next = !weapon.IsOwned()      ? "Buttons/GoldBuyBtn"
                     : !weapon.IsEquipped() ? "Buttons/GreenBtn"
                     : endsWithEquipping    ? "FightBtn"
                                            : "Buttons/YellowBtn";
  shared.SetGuideProminent(*Child(next));
}

void WeaponChooseUIPanel::OnClickEquippedBtn() {
  Shop().EquipWeapon();
  ShowButtons();
}

void WeaponChooseUIPanel::Destroy() {
  // The cells hang beneath the panel, so they leave before the base class takes it down.
  ReturnCells();
  BattleDataSource::Instance().CloseGuideProminent();
  ShopPanel::Destroy();
}

const auto kRegistered = Ludra::ControllerType::Of<WeaponChooseUIPanel>(Ludra::UITag::WeaponChooseUIPanel);

}  // namespace
