/*
 * Supplies weapon attribute values to the game, computed from the player's saved upgrades and
 * cached per weapon and attribute type. The named getters pick a weapon and a type, then end in
 * the `GetWeaponAttributeValue` that takes an integer type, the one place that fills the cache
 * from the save. The level item and roller data here are just single shared instances.
 */
#include "game/data/attributes/attribute_sources.h"

#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "proto/PlayerInfo.pb.h"

namespace corvane {
namespace {

/// Of several properties of one type, the last counts.
float SavedValue(int weaponID, int attributeType) {
  Player& player = Player::Instance();
  const auto upgrades = player.GetWeaponSaveInfo(weaponID);
  float value = 0;
  for (const auto& property : upgrades->attributelevel()) {
    if (property.attributetype() != attributeType) continue;
    // The loop goes on after a match, which is how a later property replaces an earlier one.
    value = player.GetAttributeInfo(property.attributeid(), property.attributelevel()).value;
  }
  return value;
}

}  // namespace

WeaponAttributeData& WeaponAttributeData::Instance() {
  static WeaponAttributeData instance;
  return instance;
}

std::string WeaponAttributeData::GetAttributeName(int attributeType) {
  return AttributeInfo::GetTypeName(static_cast<AttributeType>(attributeType));
}

int WeaponAttributeData::GetWeiLi() { return GetWeiLi(currentUseWeaponType); }

int WeaponAttributeData::GetWeiLi(GlobalTypes::WeaponType weaponType) {
  return static_cast<int>(GetWeaponAttributeValue(Player::Instance().GetWeaponInUse(weaponType), AttributeType::Hurt));
}

// Reads the `Speed` attribute; the one called `Reload` is behind `GetFillSpeed`.
float WeaponAttributeData::GetReloadSpeed() { return GetScaling(AttributeType::Speed); }

float WeaponAttributeData::GetScopeFOVMax() { return GetScaling(AttributeType::Range); }

// The fraction is cut off, not rounded: 30.9 gives 30.
int WeaponAttributeData::GetMagazine() { return static_cast<int>(GetScaling(AttributeType::Magazine)); }

float WeaponAttributeData::GetFillSpeed() { return GetScaling(AttributeType::Reload); }

int WeaponAttributeData::CurrentUseWeaponID() const { return Player::Instance().GetWeaponInUse(currentUseWeaponType); }

float WeaponAttributeData::GetScaling(AttributeType type) {
  return GetWeaponAttributeValue(CurrentUseWeaponID(), type);
}

float WeaponAttributeData::GetWeaponAttributeValue(int weaponID, AttributeType type) {
  return GetWeaponAttributeValue(weaponID, static_cast<int>(type));
}

float WeaponAttributeData::GetWeaponAttributeValue(int weaponID, int attributeType) {
  float& cached = m_weaponAttributeDic[weaponID].at(attributeType);
  // A cached 0 stands for "not read yet", so an attribute that really is 0 is looked up again on
  // each call. A weapon that the table lacks stays at 0 without touching the save.
  if (cached == 0 && Tables().GetWeaponByid(weaponID)) cached = SavedValue(weaponID, attributeType);
  return cached;
}

void WeaponAttributeData::SetWeaponAttributeValue(int weaponID, AttributeType type, float value) {
  // Replaces the cached value only and leaves the save as it is. A changed upgrade has to come
  // through here, since a nonzero cached value is never read afresh; setting 0 makes the next read
  // consult the save.
  m_weaponAttributeDic[weaponID].at(static_cast<int>(type)) = value;
}

LevelItemAttributeData& LevelItemAttributeData::Instance() {
  static LevelItemAttributeData instance;
  return instance;
}

RollerAttributeData& RollerAttributeData::Instance() {
  static RollerAttributeData instance;
  return instance;
}

}  // namespace corvane
