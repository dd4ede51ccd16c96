/*
 * Checks how weapon properties from the tables, saved upgrade levels and battle multipliers
 * combine into the totals that CacheDataClass returns. The fixture installs a small table set in
 * the shared DataManager, and the tests then change the player's save or the attribute singletons
 * and read the totals again. Totals are cached, so the order of reading and changing matters.
 */
#include <gtest/gtest.h>

#include "game/data/attributes/attribute_sources.h"
#include "game/data/attributes/cache_data_class.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "tests/support/temporary_data_folder.h"

namespace corvane {
namespace {

using enum AttributeInfo::AttributeType;
using WeaponType = GlobalTypes::WeaponType;

class WeaponAttributes : public testing::Test {
 protected:
  WeaponAttributes() {
    auto tables = std::make_unique<TableData>();
    tables->Language = {{.id = 110000, .en = "Power"}};
    tables->WeaponProperty = {
        {10, 0, {12.9f, 20}, {100, 0}, {2, 0}},
        {11, 1, {0.5f}, {0}, {0}},
        {12, 1, {0.75f}, {0}, {0}},
        {230, 0, {40}, {0}, {0}},
    };
    tables->Weapon = {
        {.id = 1, .isCommon = 1, .weaponType = 0, .muzzleProperties = {10}, .triggerProperties = {11, 12}},
        {.id = 23, .isCommon = 1, .weaponType = 2, .muzzleProperties = {230}}};
    // The rows must be complete before the indexes are built from them, and the tables are handed
    // over only afterwards.
    tables->BuildIndexes();
    DataManager::Instance().csvData = std::move(tables);
  }

  // Members are constructed before the constructor body runs, so the folder is in place when the
  // tables are installed.
  TemporaryDataFolder folder;
  WeaponAttributeData& weapon = WeaponAttributeData::Instance();
};

TEST_F(WeaponAttributes, TotalsFollowTheWeaponOfTheLevelsType) {
  // The table value 12.9 loses its fraction. Reload speed has two properties, 0.5 and 0.75, and
  // the later one replaces the earlier instead of adding to it.
  EXPECT_EQ(CacheDataClass::GetAttributeByType(Hurt), 12);
  EXPECT_EQ(CacheDataClass::GetReloadSpeed(), 0.75f) << "the last property of a type counts";
  EXPECT_EQ(CacheDataClass::GetMagazine(), 0);
  EXPECT_EQ(CacheDataClass::GetWeiLi(WeaponType::Shotgun), 40);

  weapon.currentUseWeaponType = WeaponType::Shotgun;
  EXPECT_EQ(CacheDataClass::GetWeiLi(), 40);
  // The tables hold no weapon of this type, which gives 0 and no error.
  weapon.currentUseWeaponType = WeaponType::Bow;
  EXPECT_EQ(CacheDataClass::GetWeiLi(), 0);
}

TEST_F(WeaponAttributes, ASavedUpgradeIsReadOnceAndThenOnlySet) {
  Player::Instance().GetWeaponSaveInfo(1);
  Player::Instance().SetWeaponInfo(1, 10, 1);
  EXPECT_EQ(CacheDataClass::GetWeiLi(), 20);
  // Level 0 would give 12 if the save were read again. The total stays at 20, and only setting the
  // value directly changes it.
  Player::Instance().SetWeaponInfo(1, 10, 0);
  EXPECT_EQ(CacheDataClass::GetWeiLi(), 20);
  weapon.SetWeaponAttributeValue(1, Hurt, 33);
  EXPECT_EQ(CacheDataClass::GetWeiLi(), 33);
}

TEST_F(WeaponAttributes, APropertyKnowsItsValueAndThePriceOfTheNextLevel) {
  AttributeInfo power = AttributeInfo::GetAttributeInfoByAttributeID(10, 0);
  EXPECT_EQ(power.name, "Power");
  EXPECT_EQ(power.costDatas[0].value, 100);
  EXPECT_EQ(power.costDatas[1].value, 2);
  EXPECT_FALSE(power.isUpgradeOver());

  // Raising the level does not refresh the value by itself. With two values listed, level 1 is the
  // last, so no upgrade remains.
  ++power.level;
  power.UpdateValueAndCost();
  EXPECT_EQ(power.value, 20);
  EXPECT_TRUE(power.isUpgradeOver());
  EXPECT_EQ(AttributeInfo::GetAttributeInfoByAttributeID(99, 0).type, NoFind);
}

TEST(BattleMultipliers, AddUpNeverFallBelowOneAndLastOneBattle) {
  LevelItemAttributeData::Instance().currencyMagnification = 2;
  LevelItemAttributeData::Instance().scoreMagnification = 0.5f;
  RollerAttributeData::Instance().currencyMagnification = 3;
  // The sources are added, not multiplied: 2 + 3 = 5. A sum below one is raised to 1, which is
  // also what a reset leaves.
  EXPECT_EQ(CacheDataClass::GetCurrencyMagnification(), 5);
  EXPECT_EQ(CacheDataClass::GetScoreMagnification(), 1);

  CacheDataClass::Reset_Environmental();
  EXPECT_EQ(CacheDataClass::GetCurrencyMagnification(), 1);
}

}  // namespace
}  // namespace corvane
