/*
 * Answers lookups that depend on a tag, the present level, a ContrastTest switch or the device.
 * Template paths are the shared folder plus a name, taken from a table of exceptions or else from
 * the tag itself. The remaining answers are read from the game's data when asked for, except the
 * animal count, which is kept after the first call.
 */
#include "game/ui/framework/global_constans.h"

#include <algorithm>
#include <map>

#include "game/data/features/contrast_test.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/targets/quality/detect_hardware.h"

namespace Ludra {
namespace {

const std::string kTemplateFolder = "NEW_Prefabs/";

/// The templates that are not named after their tag.
const std::map<UITag, std::string> kTemplateNames = {
    {UITag::BattleNormal, "BattleNormalPanel"},
    {UITag::BattleTimer, "BattleTimerPanel"},
    {UITag::ReplenishBullet, "ReplenishBulletPanel"},
    {UITag::FrisbeeUI, "FrisbeeUIPanel"},
    {UITag::AnimalInformationUI, "AnimalInformationUIPanel"},
    {UITag::Quasimirror, "Quasi-mirror"},
    {UITag::HuntTaskUIPanel, "HuntBattleTaskPanel"},
    {UITag::AnimalHeadIcon, "AnimalHead"},
    {UITag::AnimalOrganIcon, "AnimalOrgan"},
    {UITag::AnimalMainBattle, "BattleMainUIPanel"},
    {UITag::BattleBalancePanel, "BattleBalanceUIPanel"},
    {UITag::CountDownPanel, "CountDownUIPanel"},
    {UITag::BattleRewardItem, "RewardIcon"},
    {UITag::FrisbeeUIChild, "FrisbeeUIChildPanel"},
    {UITag::FailReason, "FailReasonPanel"},
    {UITag::WeaponNameToggle, "Tog_WeaponID"},
};

// A tier outside the range above LowEnd up to HighEnd takes the first entry. The index is then cut
// to the list's length: with {5, 8}, an index of 2 becomes 1 and gives 8.
int SpareAnimalsForThisDevice() {
  const std::vector<int>& counts = Tables().GetGameConfigByid(1)->NoNecessaryAnimalCountList;
  if (counts.empty()) return 0;
  const End_Device tier = DetectHardware::Tier();
  const size_t index = tier > End_Device::LowEnd && tier <= End_Device::HighEnd ? static_cast<size_t>(tier) : 0;
  return counts[std::min(index, counts.size() - 1)];
}

}  // namespace

std::string GlobalConstans::uiPathDic(UITag tag) {
  if (tag == UITag::StorePanel) return {};
  const auto named = kTemplateNames.find(tag);
  // AnimalHeadIcon gives "NEW_Prefabs/AnimalHead" from the table. A tag that is not listed uses
  // its enumerator's name, so renaming it also changes the path that is loaded.
  return kTemplateFolder + (named != kTemplateNames.end() ? named->second : engine::EnumName(tag));
}

std::string GlobalConstans::PrefabPathDic(PrefabTag tag) {
  return tag == PrefabTag::UpgradeEffect ? "Prefabs/Effect/Firework 1" : kTemplateFolder + engine::EnumName(tag);
}

bool GlobalConstans::HasVulnerability() {
  // With the limit switched off, any level passes. With it on, level 5 gives false and level 6
  // gives true.
  return !corvane::ContrastTest::IsOpenVulnerabilityLimit() ||
         GlobalDataSource::Instance().CurrentLevelID() >= OpenVulnerabilityLevel;
}

int GlobalConstans::minAnimalOpenLevel() {
  constexpr int kFirstHunt = 10001;
  return GlobalDataSource::Instance().GetJumpAnimal_Level(kFirstHunt);
}

int GlobalConstans::normalLevelADOpen() { return corvane::ContrastTest::IsLevelADSet() ? 999 : 0; }

int GlobalConstans::animalLevelADOpen() { return corvane::ContrastTest::IsLevelADSet() ? 10005 : 0; }

// The first caller fixes the value for the rest of the run, so the tables must be loaded by then.
int GlobalConstans::noNecessaryAnimalCount() {
  static const int s_noNecessaryAnimalCount = SpareAnimalsForThisDevice();
  return s_noNecessaryAnimalCount;
}

}  // namespace Ludra
