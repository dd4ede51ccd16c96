/*
 * Sums what the weapon in use and the two battle-long sources give, and hands out the totals as
 * weapon strength and battle multipliers. The getters pass a pointer to a virtual getter into one
 * summing template, where a source that does not override it adds 0. No total is kept here, so
 * each call asks the sources again.
 */
#include "game/data/attributes/cache_data_class.h"

#include <algorithm>

#include "game/data/attributes/attribute_sources.h"
#include "game/data/tables/weapon_rows.h"

namespace corvane {
namespace {

using Source = AttributeDataBaseClass;

/// The sources that last for one battle.
std::array<Source*, 2> EnvironmentalSources() {
  return {&LevelItemAttributeData::Instance(), &RollerAttributeData::Instance()};
}

template <class Number, class... Arguments>
Number Total(Number (Source::*getter)(Arguments...), Arguments... arguments) {
  // The weapon source stays out of the list because `Reset_Environmental` walks that same list and
  // must not reset it.
  Number total = (WeaponAttributeData::Instance().*getter)(arguments...);
  for (Source* source : EnvironmentalSources()) total += (source->*getter)(arguments...);
  return total;
}

// With no item or buff the sum is 0, which as a factor would give nothing, so 1 is the floor; a
// lone 0.5 also yields 1, not 1.5.
float Multiplier(float (Source::*getter)()) { return std::max(Total(getter), 1.0f); }

}  // namespace

// The cast picks one overload, as the template cannot deduce its types from an overloaded name.
int CacheDataClass::GetWeiLi() { return Total(static_cast<int (Source::*)()>(&Source::GetWeiLi)); }

int CacheDataClass::GetWeiLi(GlobalTypes::WeaponType weaponType) {
  return Total(static_cast<int (Source::*)(GlobalTypes::WeaponType)>(&Source::GetWeiLi), weaponType);
}

float CacheDataClass::GetReloadSpeed() { return Total(&Source::GetReloadSpeed); }

float CacheDataClass::GetScopeFOVMax() { return Total(&Source::GetScopeFOVMax); }

int CacheDataClass::GetMagazine() { return Total(&Source::GetMagazine); }

float CacheDataClass::GetFillSpeed() { return Total(&Source::GetFillSpeed); }

float CacheDataClass::GetAttributeByType(AttributeInfo::AttributeType type) {
  using enum AttributeInfo::AttributeType;
  switch (type) {
    case Hurt: return static_cast<float>(GetWeiLi());
    // The names cross: `Speed` reads `GetReloadSpeed`, while `Reload` reads `GetFillSpeed`.
    case Speed: return GetReloadSpeed();
    case Range: return GetScopeFOVMax();
    case Magazine: return static_cast<float>(GetMagazine());
    case Reload: return GetFillSpeed();
    default: return 0;
  }
}

float CacheDataClass::GetCurrencyMagnification() { return Multiplier(&Source::GetCurrencyMagnification); }

float CacheDataClass::GetScoreMagnification() { return Multiplier(&Source::GetScoreMagnification); }

float CacheDataClass::GetShotgunFireRangeMagnification() {
  return Multiplier(&Source::GetShotgunFireRangeMagnification);
}

void CacheDataClass::Reset_Environmental() {
  for (Source* source : EnvironmentalSources()) source->Reset();
}

float CacheDataClass::CalculationTalentValue(const WeaponPropertyDefine& row, int level) {
  return row.ValueList.at(level);
}

}  // namespace corvane
