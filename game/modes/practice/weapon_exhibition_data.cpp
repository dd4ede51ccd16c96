/*
 * Builds two fixed tables of gun placements, one for each exhibition type, and answers lookups by
 * weapon id from them. Both tables cover the same guns, so an id is found in both or in neither.
 */
#include "game/modes/practice/weapon_exhibition_data.h"

#include <map>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"

namespace {

using ModelData = WeaponExhibitionData::ModelData;

constexpr int kPracticeGuns[] = {35, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49};
/// The purchase popup shows its gun where the practice camera looks; the carousel moves its own.
constexpr engine::Vec3 kPopupPoint{320, 568, 98};
constexpr int kSmallerInThePopup = 41;

std::map<int, ModelData> Exhibition() {
  std::map<int, ModelData> table;
  for (int id : kPracticeGuns) table[id] = {engine::Vec3(1), engine::Vec3(0), engine::Vec3(1)};
  return table;
}

std::map<int, ModelData> Purchase() {
  std::map<int, ModelData> table;
  for (int id : kPracticeGuns) table[id] = {kPopupPoint, engine::Vec3(0), engine::Vec3(1)};
  // This edits the entry made by the loop, so the id must also stand in kPracticeGuns; otherwise
  // it would add a gun with a zero position.
  table[kSmallerInThePopup].scale = engine::Vec3(0.9f);
  return table;
}

}  // namespace

WeaponExhibitionData::ModelData WeaponExhibitionData::GetModelData(int weaponId, ExhibitionModelType type) {
  // Both tables are built on the first call and kept for later ones.
  static const std::map<int, ModelData> exhibition = Exhibition(), purchase = Purchase();
  const std::map<int, ModelData>* table = type == ExhibitionModelType::MainPanelExhibition ? &exhibition
                                          : type == ExhibitionModelType::MainPanelBuy      ? &purchase
                                                                                           : nullptr;
  if (table) {
    if (const auto found = table->find(weaponId); found != table->end()) return found->second;
  }
  engine::LogError("Model data error:weaponId:{}::{}", weaponId, engine::EnumName(type));
  return {};
}
