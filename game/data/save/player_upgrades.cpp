/*
 * Manages weapon upgrades in two separate schemes. The first keeps a save entry per weapon with a
 * level for each attribute; GetWeaponSaveInfo is its centre, creating and completing entries from
 * the weapon table whenever one is requested. The second follows a single machinegun through an
 * ordered list, with four property slots, an order id and a state in Info(). SetCurUpgradeWeapon
 * moves the second scheme on by loading the slots first and then storing the order and state with
 * one save.
 */
#include <algorithm>
#include <array>

#include "game/data/save/player.h"
#include "game/data/save/save_record.h"
#include "game/data/tables/data_manager.h"

namespace corvane {
namespace {

using data::PropertyOrder;

// The position in this array is also the index into muzzleProperties when InitWeaponProperData
// loads the slots, so the order matters.
constexpr std::array kPropertyOrders = {PropertyOrder::First, PropertyOrder::Second, PropertyOrder::Third,
                                        PropertyOrder::Fourth};

int GetAttributeTypeByAttributeID(int attributeID) {
  const WeaponPropertyDefine* row = Tables().GetWeaponPropertyByID(attributeID);
  return row ? row->propertyType : static_cast<int>(AttributeInfo::AttributeType::NoFind);
}

// The type is looked up once and stored with the attribute. InitWeaponAttributeData skips
// attributes that exist, so a later change in the table does not reach them.
data::AttributeUpdateInfo CreatAttributeUpdateInfo(int attributeID) {
  data::AttributeUpdateInfo attribute;
  attribute.set_attributeid(attributeID);
  attribute.set_attributetype(GetAttributeTypeByAttributeID(attributeID));
  return attribute;
}

// Points into the weapon's own list, so writing through the result changes the entry. Null means
// the weapon lacks the attribute.
data::AttributeUpdateInfo* FindAttribute(data::WeaponSaveInfo& weapon, int attributeID) {
  for (auto& attribute : *weapon.mutable_attributelevel()) {
    if (attribute.attributeid() == attributeID) return &attribute;
  }
  return nullptr;
}

void InitWeaponAttributeData(data::WeaponSaveInfo& weapon, int attributeID) {
  if (!FindAttribute(weapon, attributeID)) *weapon.add_attributelevel() = CreatAttributeUpdateInfo(attributeID);
}

std::shared_ptr<data::WeaponSaveInfo> NewWeaponSaveInfo(int weaponID) {
  auto weapon = std::make_shared<data::WeaponSaveInfo>();
  weapon->set_weaponid(weaponID);
  // Marks that no next weapon is set; CanUnlocked rejects any value of 0 or below.
  weapon->set_nextweaponid(-1);
  return weapon;
}

// Changes the message without saving, so that InitWeaponProperData can fill several slots before
// its caller saves once.
void StoreProperty(data::PlayerInfo& info, PropertyOrder order, int value) {
  switch (order) {
    case PropertyOrder::First: info.set_firstproperty(value); break;
    case PropertyOrder::Second: info.set_secondproperty(value); break;
    case PropertyOrder::Third: info.set_thirdproperty(value); break;
    case PropertyOrder::Fourth: info.set_fourthproperty(value); break;
  }
}

}  // namespace

// Returns the stored entry or builds a new one, so the result is not null. For a weapon with no
// table row and no earlier entry, the object is detached from the record and changes to it are
// lost with it.
std::shared_ptr<data::WeaponSaveInfo> Player::GetWeaponSaveInfo(int weaponID) {
  std::shared_ptr<data::WeaponSaveInfo> weapon = FindShared(record->weaponUpdateInfo, weaponID);
  if (!weapon) weapon = NewWeaponSaveInfo(weaponID);
  const WeaponDefine* row = Tables().GetWeaponByid(weaponID);
  if (!row) return weapon;  // Such as -1, "no weapon in use", which is not worth storing.

  // Adds only the attributes that are missing, so levels already reached stay as they are and
  // attributes added to the table later appear in old saves.
  for (const auto* part :
       {&row->muzzleProperties, &row->scopeProperties, &row->triggerProperties, &row->magazineProperties}) {
    for (int attributeID : *part) InitWeaponAttributeData(*weapon, attributeID);
  }
  SetWeaponInfo(weaponID, weapon);
  return weapon;
}

int Player::GetAttributeUpdateInfo(int weaponID, int attributeID) {
  const auto weapon = GetWeaponSaveInfo(weaponID);
  if (const auto* attribute = FindAttribute(*weapon, attributeID)) return attribute->attributelevel();
  // Reached when the attribute is not part of the weapon's table row. It is added at level 0,
  // which matches the value returned.
  InitWeaponAttributeData(*weapon, attributeID);
  SaveInfo();
  return 0;
}

// Uses a plain lookup instead of GetWeaponSaveInfo, so asking for the sum neither creates an entry
// nor saves.
int Player::GetWeaponAttributeSumLevel(int weaponID) const {
  const auto weapon = FindShared(record->weaponUpdateInfo, weaponID);
  if (!weapon) return 0;
  int sum = 0;
  for (const auto& attribute : weapon->attributelevel()) sum += attribute.attributelevel();
  return sum;
}

void Player::SetWeaponInfo(int weaponID, std::shared_ptr<data::WeaponSaveInfo> saveInfo) {
  record->weaponUpdateInfo[weaponID] = std::move(saveInfo);
  SaveInfo();
}

void Player::SetWeaponInfo(int weaponID, int state) {
  GetWeaponSaveInfo(weaponID)->set_state(state);
  SaveInfo();
}

void Player::SetWeaponInfo(int weaponID, int attributeID, int attributelevel) {
  const auto weapon = GetWeaponSaveInfo(weaponID);
  // An attribute the weapon doesn't have is skipped, not added.
  if (auto* attribute = FindAttribute(*weapon, attributeID)) attribute->set_attributelevel(attributelevel);
  SaveInfo();
}

AttributeInfo Player::GetAttributeInfo(int attributeID, int level) const {
  return AttributeInfo::GetAttributeInfoByAttributeID(attributeID, level);
}

// True when the next weapon still has state 0 and every attribute of the weapon in use is fully
// upgraded. Looking up the next weapon can create its save entry as a side effect, so the method
// is not const.
bool Player::CanUnlocked(GlobalTypes::WeaponType weaponType) {
  const auto weapon = GetWeaponSaveInfo(GetWeaponInUse(weaponType));
  if (weapon->nextweaponid() <= 0 || GetWeaponSaveInfo(weapon->nextweaponid())->state() != 0) return false;
  return std::ranges::all_of(weapon->attributelevel(), [this](const data::AttributeUpdateInfo& attribute) {
    return GetAttributeInfo(attribute.attributeid(), attribute.attributelevel()).isUpgradeOver();
  });
}

// The resulting position defines the order id used by GetWeaponByOrderId, so changing the filter
// or the sort shifts the meaning of saved order ids. The stable sort keeps table order for equal
// orderNum values. The pointers refer to table rows and are not owned.
std::vector<const WeaponDefine*> Player::GetWeaponList() const {
  std::vector<const WeaponDefine*> list;
  for (const WeaponDefine& row : Tables().Weapon) {
    const bool isMachinegun = GlobalTypes::WeaponType{row.weaponType} == GlobalTypes::WeaponType::Machinegun;
    if (row.isCommon >= 1 && isMachinegun) list.push_back(&row);
  }
  std::ranges::stable_sort(list, {}, &WeaponDefine::orderNum);
  return list;
}

int Player::GetWeaponByOrderId(int orderId) const {
  const auto list = GetWeaponList();
  // Order ids start at 1 and count positions, not orderNum values. With three weapons, 3 picks
  // list[2], while 0 and 4 give -1.
  return orderId >= 1 && orderId <= std::ssize(list) ? list[orderId - 1]->id : -1;
}

int Player::UpgradeingWeapon() const { return GetWeaponByOrderId(GetMaxOrderId()); }

int Player::GetMaxOrderId() const { return Info().upgradeorderid(); }

int Player::GetWeaponProperty(PropertyOrder order) const {
  switch (order) {
    case PropertyOrder::First: return Info().firstproperty();
    case PropertyOrder::Second: return Info().secondproperty();
    case PropertyOrder::Third: return Info().thirdproperty();
    case PropertyOrder::Fourth: return Info().fourthproperty();
  }
  // Reached only if a value outside the four orders was cast to the enum.
  return -1;
}

void Player::SetWeaponProperty(PropertyOrder order, int value) {
  StoreProperty(Info(), order, value);
  SaveInfo();
}

// Slots beyond the weapon's muzzle properties are set to 0, so nothing remains from the former
// weapon: properties 11 and 12 give 11, 12, 0, 0. A fifth property would be left out. An unknown
// order id changes nothing.
void Player::InitWeaponProperData(int orderId) {
  const WeaponDefine* row = Tables().GetWeaponByid(GetWeaponByOrderId(orderId));
  if (!row) return;
  for (std::size_t i = 0; i < kPropertyOrders.size(); ++i) {
    StoreProperty(Info(), kPropertyOrders[i], i < row->muzzleProperties.size() ? row->muzzleProperties[i] : 0);
  }
}

void Player::SetCurUpgradeWeapon(int orderId) {
  // Stops a repeated selection from overwriting properties already upgraded with the table's
  // starting ones.
  if (IsUpgradeWeapon(GetWeaponByOrderId(orderId))) return;
  InitWeaponProperData(orderId);
  Info().set_upgradeorderid(orderId);
  // Also saves the slots and the order id set just above, so it has to come last.
  SetWeaponState(data::WeaponState::Inactive);
}

data::WeaponState Player::GetWeaponState() const { return static_cast<data::WeaponState>(Info().csweaponstate()); }

void Player::SetWeaponState(data::WeaponState weaponState) {
  Info().set_csweaponstate(static_cast<int>(weaponState));
  SaveInfo();
}

// The length depends on the weapon: four entries for the one being upgraded, otherwise as many as
// its muzzle properties, and none if the table has no such weapon.
std::vector<int> Player::GetMaxPropertyIDs(int weaponId) const {
  std::vector<int> ids;
  if (IsUpgradeWeapon(weaponId)) {
    for (PropertyOrder order : kPropertyOrders) ids.push_back(GetWeaponProperty(order));
  } else if (const WeaponDefine* row = Tables().GetWeaponByid(weaponId)) {
    ids.resize(row->muzzleProperties.size());
  }
  return ids;
}

}  // namespace corvane
