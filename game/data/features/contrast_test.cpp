/*
 * Decides which A/B group the player is in and answers whether a feature is on. `SettleGroup`
 * takes the id from the preferences or draws one, and `Init` copies that group's features into the
 * active list, which `Has` searches. Overrides are kept apart from the group table and laid over
 * the copy at each successful `Init`, so they outlast a change of group.
 */
#include "game/data/features/contrast_test.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/base/random.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "game/services/adverts/ad_manager.h"

namespace corvane {
namespace {

using engine::Preferences;

const std::vector<ContrastTestItem>& Groups() {
  using Id = ContrastTest;
  static const std::vector<ContrastTestItem> groups = {
      {.id = 7,
       .name = "VERSION_7",
       .metas = {Id::AD, Id::OPEN_WIND, Id::WEAPON_AWARD_10_480, Id::Original_Map, Id::No_Stab, Id::USE_LEVEL_ITEM,
                 Id::WEAPON_LEVEL_UP, Id::OpenVulnerabilityLimit, Id::LevelADSet, Id::isOriginalInput,
                 Id::Number_of_model_controlled_animals},
       .percent = 100},
  };
  return groups;
}

// The pointer leads into the static table, which is never changed, so it stays valid.
const ContrastTestItem* FindGroup(int id) {
  const auto group = std::ranges::find(Groups(), id, &ContrastTestItem::id);
  return group == Groups().end() ? nullptr : &*group;
}

int activeGroupId = 0;
std::vector<int> activeMetas;
std::map<int, bool> overrides;

void ApplyOverrides() {
  for (const auto& [meta, on] : overrides) {
    // Erasing first keeps a feature that the group already has from being listed twice, and is all
    // that switching off takes.
    std::erase(activeMetas, meta);
    if (on) activeMetas.push_back(meta);
  }
}

}  // namespace

std::string ContrastTest::CONTRAST_TEST_KEY() { return engine::Device::AppVersion() + "_contrast_test"; }

void ContrastTest::SettleGroup() {
  const std::string key = CONTRAST_TEST_KEY();
  int group = Preferences::GetInt(key, -1);
  // The fallback -1 matches no group, so a first launch draws one, as does a stored id that has
  // left the table.
  if (ValidateGroupId(group)) {
    Preferences::Remove(CONTRAST_NEW);
  } else {
    group = RandomGroupId();
    Preferences::SetInt(key, group);
    Preferences::SetInt(CONTRAST_NEW, 1);
  }
  Init(group);
}

void ContrastTest::Init(int testGroupId) {
  // Set before the lookup, so an unknown id is still reported by `testGroupId`, while the features
  // stay as they were.
  activeGroupId = testGroupId;
  const ContrastTestItem* group = FindGroup(testGroupId);
  if (!group) return;
  activeMetas = group->metas;
  ApplyOverrides();
  // Must follow the overrides: `OverrideFeature(AD, false)` in group 7 then also turns `AdEnable`
  // off.
  AdManager::AdEnable = Has(AD);
}

int ContrastTest::testGroupId() { return activeGroupId; }

bool ContrastTest::Has(int meta) { return std::ranges::find(activeMetas, meta) != activeMetas.end(); }

void ContrastTest::OverrideFeature(int meta, bool on) {
  overrides[meta] = on;
  // Before the first `Init` the id is 0, which matches no group, so the override just waits in the
  // map.
  Init(activeGroupId);
}

bool ContrastTest::ValidateGroupId(int groupId) { return FindGroup(groupId) != nullptr; }

// Takes each share off the draw until nothing is left: a draw of 37 less group 7's 100 is -63, so
// 7 is returned. The last group catches a draw that the shares do not use up.
int ContrastTest::RandomGroupId() {
  int draw = engine::Random::Range(0, 100);
  for (const ContrastTestItem& group : Groups()) {
    draw -= group.percent;
    if (draw <= 0) return group.id;
  }
  return Groups().back().id;
}

std::string ContrastTest::GetGroupName(int id) {
  const ContrastTestItem* group = FindGroup(id);
  if (!group) throw std::out_of_range("There is no A/B group " + std::to_string(id));
  return group->name;
}

std::vector<int> ContrastTest::testGroupIds() {
  std::vector<int> ids;
  for (const ContrastTestItem& group : Groups()) ids.push_back(group.id);
  return ids;
}

std::vector<std::string> ContrastTest::testGroupNames() {
  std::vector<std::string> names;
  for (const ContrastTestItem& group : Groups()) names.push_back(group.name);
  return names;
}

int ContrastTest::testGroupCount() { return std::ssize(Groups()); }

}  // namespace corvane
