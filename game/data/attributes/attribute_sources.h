#pragma once

#include <array>
#include <string>
#include <unordered_map>

#include "game/core/types/global_types.h"
#include "game/data/attributes/attribute_info.h"

namespace corvane {

/// Something that adds to the totals of `CacheDataClass`. A source overrides only what it contributes.
class AttributeDataBaseClass {
 public:
  static constexpr int attributeCount = AttributeInfo::attributeCount;

  virtual ~AttributeDataBaseClass() = default;

  virtual void Reset() {}
  virtual int GetWeiLi() { return 0; }
  virtual int GetWeiLi(GlobalTypes::WeaponType weaponType) { return 0; }
  virtual float GetReloadSpeed() { return 0; }
  virtual float GetScopeFOVMax() { return 0; }
  virtual int GetMagazine() { return 0; }
  virtual float GetFillSpeed() { return 0; }
  virtual float GetCurrencyMagnification() { return 0; }
  virtual float GetScoreMagnification() { return 0; }
  virtual float GetShotgunFireRangeMagnification() { return 0; }
};

/// The upgraded properties of the weapon in use.
class WeaponAttributeData : public AttributeDataBaseClass {
 public:
  using AttributeType = AttributeInfo::AttributeType;

  static WeaponAttributeData& Instance();
  static std::string GetAttributeName(int attributeType);

  int GetWeiLi() override;
  int GetWeiLi(GlobalTypes::WeaponType weaponType) override;
  float GetReloadSpeed() override;
  float GetScopeFOVMax() override;
  int GetMagazine() override;
  float GetFillSpeed() override;

  /// The weapon in use for `currentUseWeaponType`, or -1.
  int CurrentUseWeaponID() const;
  /// The current weapon's value of that type.
  float GetScaling(AttributeType type);

  /// Read from the save the first time, and from then on changed only by `SetWeaponAttributeValue`.
  float GetWeaponAttributeValue(int weaponID, AttributeType type);
  float GetWeaponAttributeValue(int weaponID, int attributeType);
  void SetWeaponAttributeValue(int weaponID, AttributeType type, float value);

  /// The weapon type of the level being entered.
  GlobalTypes::WeaponType currentUseWeaponType = GlobalTypes::WeaponType::Riflt;

 private:
  std::unordered_map<int, std::array<float, attributeCount>> m_weaponAttributeDic;
};

/// What the level items of the current battle add.
class LevelItemAttributeData : public AttributeDataBaseClass {
 public:
  static LevelItemAttributeData& Instance();

  void Reset() override { currencyMagnification = scoreMagnification = shotgunFireRangeMagnification = 0; }
  float GetCurrencyMagnification() override { return currencyMagnification; }
  float GetScoreMagnification() override { return scoreMagnification; }
  float GetShotgunFireRangeMagnification() override { return shotgunFireRangeMagnification; }

  float currencyMagnification = 0;
  float scoreMagnification = 0;
  float shotgunFireRangeMagnification = 0;
};

/// What the buff won in the draw before the current battle adds.
class RollerAttributeData : public AttributeDataBaseClass {
 public:
  static RollerAttributeData& Instance();

  void Reset() override { currencyMagnification = 0; }
  float GetCurrencyMagnification() override { return currencyMagnification; }

  float currencyMagnification = 0;
};

}  // namespace corvane
