/*
 * Sorts the weapon table into four lists once, then keeps the selection, the screen state and the
 * save in step. A weapon is addressed by list and index, or by its id through `Find`. Buying,
 * equipping and upgrading write to the save and bring the weapon objects up to date in the same
 * call. The auto-link methods read those states and totals to work out what the player still needs
 * for a level.
 */
#include "game/progression/shop/weapon_shop_data.h"

#include "game/core/local_data/player_proxy.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/services/analytics/kpt_ext.h"

using corvane::AttributeInfo;
using corvane::Player;
using State = WeaponData::WeaponState;

namespace {

constexpr int kNoList = -1;

// Rifles and snipers share list 2. The numbers follow the list screens, which `SetPanelState` and
// `StateOfList` count from `RangeSniper`.
int ListOf(GlobalTypes::WeaponType type) {
  using enum GlobalTypes::WeaponType;
  switch (type) {
    case Riflt_Range: return 0;
    case Shotgun_Range: return 1;
    case Riflt:
    case Sniper: return 2;
    case Shotgun: return 3;
    default: return kNoList;
  }
}

bool Meets(const WeaponData::Totals& totals, const AttributeShowData& need) {
  return MeetsRequirement(need.type, totals.at(static_cast<int>(need.type)), need.value);
}

bool MeetsAll(const WeaponData::Totals& totals, WeaponShopData::Needs needs) {
  return std::ranges::all_of(needs, [&](const AttributeShowData& need) { return Meets(totals, need); });
}

/// Both give -1 when nothing matches.
template <class Matches>
int FirstIndex(const WeaponShopData::List& list, Matches matches) {
  for (int i = 0; i < std::ssize(list); ++i) {
    if (matches(*list[i])) return i;
  }
  return -1;
}

template <class Matches>
int LastIndex(const WeaponShopData::List& list, Matches matches) {
  // The cast comes before the subtraction, so an empty list starts at -1 and skips the loop.
  int i = static_cast<int>(list.size()) - 1;
  while (i >= 0 && !matches(*list[i])) --i;
  return i;
}

}  // namespace

WeaponShopData::WeaponShopData() {
  for (const corvane::WeaponDefine& row : Tables().Weapon) {
    const int page = ListOf(GlobalTypes::WeaponType{row.weaponType});
    if (row.isCommon == 1 && page != kNoList) s_weaponDataCollection[page].push_back(std::make_shared<WeaponData>(row));
  }
  // Stable, so weapons with the same `orderNum` stay in table order. Indexes elsewhere are
  // positions in this order, which does not change afterwards.
  for (List& list : s_weaponDataCollection)
    std::ranges::stable_sort(list, {}, [](const auto& weapon) { return weapon->row.orderNum; });
}

void WeaponShopData::RefreshFromSave() {
  for (const List& list : s_weaponDataCollection) {
    for (const auto& weapon : list) weapon->ReadSave();
  }
}

void WeaponShopData::UpdateLockState() {
  for (const List& list : s_weaponDataCollection) {
    for (const auto& weapon : list) weapon->UpdateLockState();
  }
}

void WeaponShopData::SetPanelState(PanelState state) {
  // Asking for the state that is already set changes no selection and raises no event.
  if (std::exchange(s_panelState, state) == state) return;
  if (state >= PanelState::RangeSniper && state <= PanelState::BossShotGun) {
    weaponType = static_cast<int>(state) - static_cast<int>(PanelState::RangeSniper);
    if (isAutoSetWeaponIndex) currentWeaponIndex = GetCurrentEquipWeaponIndex();
  }
  if (state == PanelState::Upgrade) currentUpgradeIndex = 0;
  // Comes last, so that listeners already find the new list, weapon and part.
  panelStateChangeEvent(state);
}

void WeaponShopData::EnterPanel(PanelState state) {
  s_panelStateStack.push_back(s_panelState);
  SetPanelState(state);
}

// Going back follows the rules of `SetPanelState`: a list selects its equipped weapon again unless
// `isAutoSetWeaponIndex` is off. With nothing left on the stack the state becomes `None`.
void WeaponShopData::BackPanel() {
  if (s_panelStateStack.empty()) return SetPanelState(PanelState::None);
  const PanelState previous = s_panelStateStack.back();
  s_panelStateStack.pop_back();
  SetPanelState(previous);
}

const WeaponShopData::List& WeaponShopData::GetWeaponDataList() const {
  return GetWeaponDataList(static_cast<int>(s_panelState) - static_cast<int>(PanelState::RangeSniper));
}

const WeaponShopData::List& WeaponShopData::GetWeaponDataList(int index) const {
  static const List kNone;
  return index >= 0 && index < std::ssize(s_weaponDataCollection) ? s_weaponDataCollection[index] : kNone;
}

int WeaponShopData::GetCurrentEquipWeaponIndex() const {
  // The -1 for no match becomes 0. An empty list gives 0 too, so the result does not prove that a
  // weapon stands there.
  return std::max(FirstIndex(GetWeaponDataList(weaponType), std::mem_fn(&WeaponData::IsEquipped)), 0);
}

std::optional<WeaponShopData::Position> WeaponShopData::Find(int weaponID) const {
  for (int page = 0; page < std::ssize(s_weaponDataCollection); ++page) {
    const int index =
        FirstIndex(s_weaponDataCollection[page], [&](const WeaponData& weapon) { return weapon.weaponID == weaponID; });
    if (index >= 0) return Position{page, index};
  }
  return std::nullopt;
}

WeaponShopData::List WeaponShopData::canBuyDiscountWeaponList() const {
  List offers;
  for (const List& list : s_weaponDataCollection) {
    // Reads `paymentProportion` itself, so a weapon counts even before `isTakeProportion` puts its
    // discount into effect.
    std::ranges::copy_if(list, std::back_inserter(offers),
                         [](const auto& weapon) { return !weapon->IsOwned() && weapon->paymentProportion < 1; });
  }
  return offers;
}

void WeaponShopData::BuyWeapon(Currency currency) {
  const WeaponData& weapon = GetCurrentWeaponData();
  // A repeated request must not charge for a weapon the player already has.
  if (weapon.IsOwned()) return;
  Player::Instance().CostCurrency(currency, weapon.PriceToPay(currency), "Buy Weapon");
  GetNewWeapon(weapon.weaponID);
  corvane::KPTExt::GetWeaponEvent(weapon.weaponID, Qel::Data::PlayerProxy::Instance().maxlevel(),
                                  currency == Currency::Diamond ? "武器库钻石购买" : "武器库金币购买");
}

void WeaponShopData::GetNewWeapon(int weaponID) {
  const std::optional<Position> at = Find(weaponID);
  if (!at) return;
  // The save is written first because `ReadSave` derives the state from it. An id found in no list
  // leaves the save untouched.
  Player::Instance().SetWeaponOwn(weaponID);
  s_weaponDataCollection[at->page][at->index]->ReadSave();
}

void WeaponShopData::EquipWeapon(int weaponID) {
  const std::optional<Position> at = Find(weaponID);
  if (!at) return;
  Player::Instance().SetWeaponInUse(weaponID);
  for (const auto& weapon : s_weaponDataCollection[at->page]) {
    // This test must come before the next one. Equipping the weapon already in use lowers it to
    // `CanEquipped` and raises it again; the other way round, the chosen weapon would end up
    // unequipped. The other lists keep their equipped weapons.
    if (weapon->IsEquipped()) weapon->weaponState = State::CanEquipped;
    if (weapon->weaponID == weaponID) weapon->weaponState = State::Equipped;
  }
}

// Refers to the weapon's own attributes, so changes made through it last, but `ReadSave` refills
// the vector and makes the span invalid. For an index that is no part it is empty:
// `UpgradeItemIsOver` is then true and `Upgrade` charges nothing.
std::span<AttributeInfo> WeaponShopData::CurrentPart() const {
  if (currentUpgradeIndex < 0 || currentUpgradeIndex >= WeaponData::kPartCount) return {};
  return GetCurrentWeaponData().parts[currentUpgradeIndex];
}

void WeaponShopData::Upgrade(Currency currency) {
  WeaponData& weapon = GetCurrentWeaponData();
  for (AttributeInfo& attribute : CurrentPart()) {
    if (attribute.isUpgradeOver()) continue;
    // Paid before the level rises, because `UpdateValueAndCost` then brings in the price of the
    // following step.
    Player::Instance().CostCurrency(currency, attribute.costDatas[static_cast<int>(currency)].value, "Upgrade Weapon");
    Player::Instance().SetWeaponInfo(weapon.weaponID, attribute.id, ++attribute.level);
    attribute.UpdateValueAndCost();
  }
  weapon.UpdateAttributeValue();
}

bool WeaponShopData::UpgradeItemIsOver() const {
  return std::ranges::all_of(CurrentPart(), &AttributeInfo::isUpgradeOver);
}

WeaponShopData::UpgradeData WeaponShopData::GetUpgradeData() const {
  UpgradeData step;
  for (const AttributeInfo& attribute : CurrentPart()) {
    if (attribute.isUpgradeOver()) continue;
    // An attribute that goes from 30 to 34 has a gain of 4. If it costs 100 gold and another in
    // the part costs 50, the step costs 150.
    step.gains[static_cast<int>(attribute.type)] = attribute.GetValueByLevel(attribute.level + 1) - attribute.value;
    step.gold += attribute.costDatas[static_cast<int>(Currency::Gold)].value;
    step.diamonds += attribute.costDatas[static_cast<int>(Currency::Diamond)].value;
  }
  return step;
}

// Take a need of 50 in a type where more is better. An owned weapon at 55 gives `OnlyEquip`;
// failing that, an equipped one at 40 that can reach 60 gives `OnlyUpgrade`, and then a spare one
// with that reach gives `EquipAndUpgrade`. Weapons on sale come last, gold before diamonds. Just
// one spare, the last in the list, and one weapon per currency, the first on sale, are tested.
WeaponShopData::AutoLinkData WeaponShopData::GetAutoLinkData(GlobalTypes::WeaponType fittedWeapon, Needs needs) const {
  using enum AutoLinkType;
  if (fittedWeapon != GlobalTypes::WeaponType::Riflt && fittedWeapon != GlobalTypes::WeaponType::Shotgun) return {};
  const List& list = GetWeaponDataList(ListOf(fittedWeapon));
  const auto isReady = [&](const WeaponData& weapon) { return MeetsAll(weapon.attributeValueArray, needs); };
  const auto canGetReady = [&](int index) {
    return index >= 0 && MeetsAll(list[index]->attributeMaxValueArray, needs);
  };

  const int ready = LastIndex(list, [&](const WeaponData& weapon) { return weapon.IsOwned() && isReady(weapon); });
  if (ready >= 0) return {OnlyEquip, ready};
  const int equipped = FirstIndex(list, std::mem_fn(&WeaponData::IsEquipped));
  if (canGetReady(equipped)) return {OnlyUpgrade, equipped};
  const int spare = LastIndex(list, [](const WeaponData& weapon) { return weapon.weaponState == State::CanEquipped; });
  if (canGetReady(spare)) return {EquipAndUpgrade, spare};
  for (const Currency currency : {Currency::Gold, Currency::Diamond}) {
    const int onSale = FirstIndex(list, [&](const WeaponData& weapon) {
      return weapon.weaponState == State::NotOwned && weapon.FullPrice(currency) > 0;
    });
    if (canGetReady(onSale)) return {isReady(*list[onSale]) ? BuyAndEquip : BuyAndUpgrade, onSale};
  }
  return {};
}

// Looks only at the first unmet need, in the order of `needs`. The result is -1 both when every
// need is met and when no attribute of that type is below its top level.
int WeaponShopData::GetAutoLinkUpgradeIndex(Needs needs) const {
  const WeaponData& weapon = GetCurrentWeaponData();
  const auto unmet =
      std::ranges::find_if(needs, [&](const auto& need) { return !Meets(weapon.attributeValueArray, need); });
  for (int part = 0; unmet != needs.end() && part < WeaponData::kPartCount; ++part) {
    for (const AttributeInfo& attribute : weapon.parts[part]) {
      if (attribute.type == unmet->type && !attribute.isUpgradeOver()) return part;
    }
  }
  return -1;
}
