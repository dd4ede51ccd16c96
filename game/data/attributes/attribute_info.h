#pragma once

#include <array>
#include <string>

namespace corvane {

struct WeaponPropertyDefine;

/// A price in one currency.
struct CostData {
  enum class CurrencyType { Gold, Diamond };

  CurrencyType currencyType = CurrencyType::Gold;
  int value = 0;
};

/// One property of a weapon part at one upgrade level.
class AttributeInfo {
 public:
  enum class AttributeType { NoFind = -1, Hurt, Speed, Range, Magazine, Reload };
  /// How many types there are besides `NoFind`.
  static constexpr int attributeCount = 5;

  AttributeInfo() = default;
  AttributeInfo(const WeaponPropertyDefine& row, int level);

  /// Gives `GetNormal()` when the `WeaponProperty` table has no such row.
  static AttributeInfo GetAttributeInfoByAttributeID(int attributeID, int level);
  /// The empty record, of type `NoFind`.
  static AttributeInfo GetNormal();
  static std::string GetTypeName(AttributeType type);

  /// Brings `value` and `costDatas` up to date with `level`.
  void UpdateValueAndCost();
  float GetValueByLevel(int level) const;
  bool isUpgradeOver() const { return level >= maxLevel; }

  int id = 0;
  AttributeType type = AttributeType::Hurt;
  std::string name;
  std::string describe;
  int maxLevel = 0;
  int level = 0;
  float value = 0;
  /// The price of the next level: in gold, then in diamonds.
  std::array<CostData, 2> costDatas;

 private:
  const WeaponPropertyDefine* row = nullptr;
};

}  // namespace corvane
