/*
 * Lets the player choose one part of the selected weapon and pay for its next step in gold or
 * diamonds. Choosing a part stores it in the shop data, and the costs, the gains and the model's
 * movement follow from that choice. On entry the requirements are copied before the automatic link
 * is followed, because the link picks its part from that copy. Messages later bring levels,
 * balances and requirement rows up to date. Leaving undoes the choice and gives the rows back to
 * the pool.
 */
#include "engine/base/format.h"
#include "engine/message/bus.h"
#include "engine/widget/toggle.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/tables/weapon_rows.h"
#include "game/progression/shop/attribute_rows.h"
#include "game/progression/shop/shop_panel.h"
#include "game/ui/kit/language_label.h"
#include "game/ui/pools/object_pool.h"

namespace {

using Link = WeaponShopData::AutoLinkType;
using Ludra::UIMessageContent;

/// Upgrades the selected weapon part by part. When the player came from a level that asks for more, it lists what is
/// asked and leads to the part that helps.
class WeaponUpgradePanel : public ShopPanel {
 public:
  void Init(engine::Ref<engine::SceneObject> root) override;

 private:
  void OnEnter() override;
  void OnExit() override;

  static std::string PartPath(int part) { return "Tog_WeaponPart/Toggle" + std::to_string(part); }
  engine::Ref<engine::ToggleGroup> Parts() const { return Find<engine::ToggleGroup>("Tog_WeaponPart"); }
  void OnPartChosen(int part);
  void Refresh() const;
  void ShowRequirements();
  void UpdateRequirements();
  void FollowAutoLink() const;

  AttributeRows attributes;
  std::vector<AttributeShowData> s_attributeShowDataArray;
  // Runs parallel to s_attributeShowDataArray: row i shows requirement i. ShowRequirements fills
  // both and OnExit empties both, so they must change together.
  std::vector<WarningItem> warningItemsArray;
};

void WeaponUpgradePanel::Init(engine::Ref<engine::SceneObject> root) {
  ShopPanel::Init(root);
  attributes = AttributeRows(Child("WeaponAttribute_BG/ItemPos"));
  for (int part = 0; part < WeaponData::kPartCount; ++part) {
    SetText(PartPath(part) + "/Text", WeaponData::GetUpgradeItemName(part));
    Find<engine::Toggle>(PartPath(part))->changed.Add(this, [this, part](bool on) {
      if (on) OnPartChosen(part);
    });
  }
  // The price is read at the click, not here, so it belongs to the part chosen by then.
  OnClick("Buttons/GreenBtn", [] { AskToSpend(Currency::Gold, Shop().GetUpgradeData().gold); });
  OnClick("Buttons/BlueBtn", [] { AskToSpend(Currency::Diamond, Shop().GetUpgradeData().diamonds); });
  OnClick("FightBtn", [] { Shop().SetPanelState(WeaponShopData::PanelState::None); });
  AddMessage(UIMessageContent::UpdatePanel, [this] { FollowAutoLink(); });
  AddMessage(UIMessageContent::UpdateMaxLeveBtn, [this] { Refresh(); });
  AddMessage(UIMessageContent::UpdateExpenses, [this] {
    ShowBalances();
    UpdateRequirements();
  });
}

void WeaponUpgradePanel::OnEnter() {
  ShopPanel::OnEnter();
  SetText("WeaponAttribute_BG/WeaponNameText", Translated(Selected().row.name));
  ShowModel(Selected());
  Refresh();
  ShowRequirements();
  FollowAutoLink();
}

void WeaponUpgradePanel::OnExit() {
  // OnPartChosen forbids a group without a choice, so that must be allowed again before the
  // toggles can all go off.
  Parts()->allowSwitchOff = true;
  Parts()->SwitchAllOff();
  engine::Bus::Broadcast("WeaponShop_ResetMove");
  for (const WarningItem& row : std::exchange(warningItemsArray, {})) Ludra::ObjectPool::Ensure().Push(row.root);
  s_attributeShowDataArray.clear();
  BattleDataSource::Instance().CloseGuideProminent();
}

void WeaponUpgradePanel::OnPartChosen(int part) {
  // Set first, because Refresh asks the shop for the step without naming a part.
  Shop().currentUpgradeIndex = part;
  Parts()->allowSwitchOff = false;
  Refresh();
  engine::Bus::Broadcast("WeaponShop_CreatMove", part);
}

void WeaponUpgradePanel::Refresh() const {
  const bool hasChoice = static_cast<bool>(Parts()->Chosen());
  // Without a chosen part a default step stands in, so an index left in the shop data is not taken
  // for a choice.
  const WeaponShopData::UpgradeData step = hasChoice ? Shop().GetUpgradeData() : WeaponShopData::UpgradeData();
  attributes.ShowWithGains(Selected(), step.gains);
  for (int part = 0; part < WeaponData::kPartCount; ++part) {
    const WeaponData::Part& attributesOfPart = Selected().parts[part];
    // The label is one above the stored level: a part whose first entry has level 2 reads LV.3,
    // and a part without entries reads LV.0.
    SetText(PartPath(part) + "/Label",
            engine::Format(Translated("LV.{0}"), attributesOfPart.empty() ? 0 : attributesOfPart.front().level + 1));
  }
  // A cost of 0 means that the step is not sold for that currency.
  for (const auto& [button, cost] :
       {std::pair<std::string, int>("Buttons/GreenBtn", step.gold), {"Buttons/BlueBtn", step.diamonds}}) {
    Child(button)->SetActive(cost > 0);
    SetText(button + "/Label", std::to_string(cost));
  }
  Child("Buttons/MaxBtn")->SetActive(hasChoice && Shop().UpgradeItemIsOver());
}

void WeaponUpgradePanel::ShowRequirements() {
  const BattleDataSource& shared = BattleDataSource::Instance();
  Child("Needs")->SetActive(shared.weaponNeedUpdate);
  if (!shared.weaponNeedUpdate) return;
  s_attributeShowDataArray = shared.WeaponAttributeData();
  for (const AttributeShowData& need : s_attributeShowDataArray)
    warningItemsArray.emplace_back(Child("Needs/TargetPos"), need);
}

void WeaponUpgradePanel::UpdateRequirements() {
  for (size_t i = 0; i < warningItemsArray.size(); ++i) {
    s_attributeShowDataArray[i].UpdateState();
    warningItemsArray[i].UpdateState(s_attributeShowDataArray[i].state);
  }
}

// A negative part means that no part is left to lead to. If the link includes an upgrade, the
// fight button then appears and the guide points to it. With part 2 instead, that part's toggle
// goes on, which runs OnPartChosen, and the guide points to the gold button. Under other links
// nothing is chosen and the fight button stays hidden.
void WeaponUpgradePanel::FollowAutoLink() const {
  BattleDataSource& shared = BattleDataSource::Instance();
  const Link link = shared.autoLinkWeaponShopData.type;
  const bool leadsHere = link == Link::OnlyUpgrade || link == Link::EquipAndUpgrade || link == Link::BuyAndUpgrade;
  const int part = leadsHere ? Shop().GetAutoLinkUpgradeIndex(s_attributeShowDataArray) : -1;
  Child("FightBtn")->SetActive(leadsHere && part < 0);
  if (part >= 0) Find<engine::Toggle>(PartPath(part))->SetOn(true);
  if (leadsHere) shared.SetGuideProminent(*Child(part < 0 ? "FightBtn" : "Buttons/GreenBtn"));
}

const auto kRegistered = Ludra::ControllerType::Of<WeaponUpgradePanel>(Ludra::UITag::WeaponUpgradeUIPanel);

}  // namespace
