/*
 * Changes a player's progress and checks the rules for currencies, items, weapons, mates, tasks
 * and daily limits. Reading through player() shows the state in memory, while Restarted() gives a
 * player loaded anew, so a check on it also proves that the change was saved. Tests that need
 * special rows edit the tables first and rebuild the indexes before they use the player. Day
 * changes are made by moving the wall clock.
 */
#include <gmock/gmock.h>

#include "game/data/features/contrast_test.h"
#include "tests/game/data/save/save_fixture.h"
#include "tests/support/sdk_calls.h"

namespace {

using corvane::data::TaskData;
using testing::ElementsAre;
using testing::Pair;
using Tool::DayKey;
using WeaponType = GlobalTypes::WeaponType;
using SaveOwner = SaveFixture;

// Returned as a shared pointer because the save keeps the same object, which lets a test change a
// task that is already stored.
std::shared_ptr<TaskData> RunningTask(int id, int goal) {
  auto task = std::make_shared<TaskData>();
  task->set_taskid(id);
  task->set_taskstate(static_cast<int>(TaskState::TaskPrograss));
  task->set_taskconditionnum(goal);
  return task;
}

TEST_F(SaveOwner, OnlyDollarsStopAtZero) {
  using Currency = corvane::CostData::CurrencyType;
  player().SetDollars(100, "test");
  // Costs 150 with 100 in hand: dollars stop at 0, while diamonds, starting from none, go down to
  // -4.
  player().CostCurrency(Currency::Gold, 150, "test");
  player().CostCurrency(Currency::Diamond, 4, "test");
  EXPECT_EQ(Restarted().Dollars(), 0);
  EXPECT_EQ(Restarted().Diamonds(), -4);
}

TEST_F(SaveOwner, TheLastLevelItemTakesItsEntryAlong) {
  // An item with id 0 is not stored, which is why no entry is left at the end despite its count of
  // 5.
  player().AddLevelItem(0, 5);
  player().AddLevelItem(7, 2);
  player().ConsumeLevelItem(7);
  EXPECT_EQ(Restarted().GetLevelItemCountByID(7), 1);
  player().ConsumeLevelItem(7);
  // One more use than there are items must neither fail nor leave an entry with a negative count.
  player().ConsumeLevelItem(7);
  EXPECT_EQ(player().Snapshot().mylevelitems_size(), 0);
}

TEST_F(SaveOwner, BulletsStartFullAndStayWithinTheLimit) {
  // A weapon without a stored count is full, but an unknown weapon is not.
  EXPECT_TRUE(player().IsFullBullets(1));
  EXPECT_FALSE(player().IsFullBullets(404));
  for (const auto [set, stored] : {std::pair{999, 30}, {-5, 0}, {12, 12}}) {
    player().SetWeaponBulletCount(1, set);
    EXPECT_EQ(Restarted().GetWeaponBulletCount(1), stored);
  }
}

TEST_F(SaveOwner, TheShotgunTalentCountsOnlyWithTheDungeon) {
  tables().Talent = {{.ID = 3, .increaseParam = 5}};
  tables().BuildIndexes();
  player().AddTalentSkills(3);
  // Learning the talent twice adds up: two times 5 percent raises a ratio of 2 to 2.2, once the
  // dungeon feature is on.
  player().AddTalentSkills(3);
  player().SetShotgunRangeRatio(2);
  EXPECT_FLOAT_EQ(player().ShotgunRangeRatio(), 2);
  corvane::ContrastTest::OverrideFeature(corvane::ContrastTest::ADD_DUNGEON_EXPEDITION, true);
  player().SetShotgunRangeRatio(2);
  EXPECT_FLOAT_EQ(player().ShotgunRangeRatio(), 2.2f);
}

TEST_F(SaveOwner, AFullyUpgradedWeaponUnlocksTheNext) {
  // This reference is good only while no row is added to the table, since growing the vector could
  // move its elements.
  corvane::WeaponDefine& rifle = tables().Weapon.front();
  rifle.muzzleProperties = {101};
  rifle.triggerProperties = {301};
  rifle.scopeProperties = {201};
  rifle.magazineProperties = {101};
  tables().WeaponProperty = {
      {.ID = 101, .propertyType = 2, .ValueList = {1, 2}, .CostCoinList = {5, 0}, .CostDiamondList = {1, 0}}};
  tables().BuildIndexes();

  const auto record = player().GetWeaponSaveInfo(1);
  std::vector<std::pair<int, int>> idsAndTypes;
  for (const auto& entry : record->attributelevel()) {
    idsAndTypes.emplace_back(entry.attributeid(), entry.attributetype());
  }
  // Property 101 is used by two parts but gets one entry. The two ids without a table row are kept
  // with type -1.
  EXPECT_THAT(idsAndTypes, ElementsAre(Pair(101, 2), Pair(201, -1), Pair(301, -1)));

  // Changes the player's own record through the shared pointer, so the checks below see it without
  // a separate call.
  record->set_nextweaponid(31);
  EXPECT_FALSE(player().CanUnlocked(WeaponType::Riflt));
  // Property 101 has two values, so level 1 is its top. The ids without a row do not hold the
  // unlock back.
  player().SetWeaponInfo(1, 101, 1);
  EXPECT_TRUE(Restarted().CanUnlocked(WeaponType::Riflt));
  // Once the next weapon is owned there is nothing left to unlock.
  player().SetWeaponInfo(31, 1);
  EXPECT_FALSE(player().CanUnlocked(WeaponType::Riflt));
  EXPECT_FALSE(player().CanUnlocked(WeaponType::Bow));
}

TEST_F(SaveOwner, ChoosingAnotherPracticeWeaponRestartsItsUpgrade) {
  tables().Weapon.push_back({.id = 50, .isCommon = 1, .weaponType = 3, .orderNum = 2, .muzzleProperties = {8, 9}});
  tables().Weapon.push_back(
      {.id = 51, .isCommon = 1, .weaponType = 3, .orderNum = 1, .muzzleProperties = {4, 5, 6, 7}});
  tables().BuildIndexes();
  // The argument is the order number, not the weapon id: 1 selects weapon 51. Its property ids are
  // filled in, while the unchosen weapon 50 has a zero for each of its two.
  player().SetCurUpgradeWeapon(1);
  EXPECT_THAT(Restarted().GetMaxPropertyIDs(51), ElementsAre(4, 5, 6, 7));
  EXPECT_THAT(player().GetMaxPropertyIDs(50), ElementsAre(0, 0));

  player().SetWeaponState(corvane::data::WeaponState::Own);
  // Choosing the same weapon again keeps its state. Only a change to another one puts it back to
  // Inactive.
  player().SetCurUpgradeWeapon(1);
  EXPECT_EQ(player().GetWeaponState(), corvane::data::WeaponState::Own);
  player().SetCurUpgradeWeapon(2);
  EXPECT_EQ(player().GetWeaponState(), corvane::data::WeaponState::Inactive);
  EXPECT_EQ(player().GetWeaponByOrderId(3), -1);
}

TEST_F(SaveOwner, AMateIsCompleteWhenAllItsEquipmentIs) {
  tables().MateEquipment = {{.ID = 1, .maxFragmentCount = 10}, {.ID = 2, .maxFragmentCount = 3}};
  tables().GameMate = {{.ID = 6, .equipments = {1, 2}}};
  tables().BuildIndexes();
  player().AddEquipmentFragments(1, 7);
  // Starts the temporary count afresh. The second 7 is then counted there in full, although the
  // total stops at the limit of 10 instead of reaching 14.
  player().ReleaseTempFragments(1);
  player().AddEquipmentFragments(1, 7);
  EXPECT_EQ(player().GetEquipmentFragments(1), 10);
  EXPECT_EQ(player().GetTempEquipmentFragments(1), 7);
  // Equipment 2 is still incomplete, so no mate is returned. Its last three fragments complete the
  // set and give mate 6.
  EXPECT_EQ(player().CollectAllEquipment(1), -1);
  player().AddEquipmentFragments(2, 3);
  EXPECT_EQ(player().CollectAllEquipment(1), 6);
}

TEST_F(SaveOwner, DungeonBulletsFollowTheOwnedWeapons) {
  player().SetDungonBullet(9, 2);
  player().SetDungonBullet(1, 5);
  // Adds the owned weapon that was missing, with no bullets, and keeps existing counts, even for
  // weapon 9, which is not owned. Clearing sets the counts to zero but keeps the entries; only the
  // reset drops weapon 9.
  player().SyncDungonOwnGun();
  EXPECT_THAT(player().GetDungonBullets(), ElementsAre(Pair(9, 2), Pair(1, 5), Pair(23, 0)));
  player().ClearDungonOwnGun();
  EXPECT_THAT(player().GetDungonBullets(), ElementsAre(Pair(9, 0), Pair(1, 0), Pair(23, 0)));
  player().ResetDungonBullet();
  EXPECT_THAT(Restarted().GetDungonBullets(), ElementsAre(Pair(1, 0), Pair(23, 0)));
}

TEST_F(SaveOwner, TasksAreSharedWithTheirHoldersAndOutliveTheirDay) {
  const auto task = RunningTask(7, 20);
  EXPECT_TRUE(player().IsDailyTaskOverTime());
  // The second task repeats the id of the first. The first one stays at the front, and finishing
  // id 7 once is enough for the day to be done.
  player().RefreshDailyTask({task, RunningTask(7, 99)});
  EXPECT_FALSE(player().IsDailyTaskOverTime());

  // Progress is written straight to the shared task, so SaveInfo is needed to bring it to disk.
  task->set_taskprograssnum(4);
  player().SaveInfo();
  EXPECT_EQ(Restarted().GetDailyTaskData().at(0)->taskprograssnum(), 4);
  player().FinishTask(7, TaskTab::Daily);
  EXPECT_TRUE(player().IsDailyTaskAllDone());

  engine::WallClock::Set(kMidnight + kDay);
  EXPECT_TRUE(player().IsDailyTaskOverTime());
  player().RefreshDailyTask({RunningTask(8, 1)});
  // Finishing raised the progress to the goal of 20. The new day's list replaces the old one, but
  // the holder's task keeps its value.
  EXPECT_EQ(task->taskprograssnum(), 20);
}

TEST_F(SaveOwner, DailyLimitsComeBackAtMidnightUtcInAnyZone) {
  engine::WallClock::SetZoneOffset(8 * 60 * 60);
  // Before the first reset there is no entry for the day, which is reported as -1.
  EXPECT_EQ(player().GetAdsDayUse(DayKey::GetMoney, false), -1);
  player().ResetAdDayCount();
  std::vector<int> waits;
  for (int use = 1; use <= 5; ++use) {
    player().UseAds(DayKey::GetMoney, use);
    waits.push_back(Tool::DayTool::GetSpaceTimeByDayKey(DayKey::GetMoney, player().GetDayUse(DayKey::GetMoney)));
  }
  EXPECT_THAT(waits, ElementsAre(30, 120, 300, 180, 180));

  // The last second of the UTC day, when the local day eight hours ahead has long changed. The
  // five uses still count: 30 - 5 = 25.
  engine::WallClock::Set(kMidnight + kDay - 1);
  player().ReduceAdDayCount();
  EXPECT_EQ(player().GetAdsDayUse(DayKey::GetMoney, true), 25);
  EXPECT_EQ(player().Snapshot().addaycount(), 998);

  engine::WallClock::Advance(1);
  player().ResetAdDayCount();
  EXPECT_EQ(Restarted().GetAdsDayUse(DayKey::GetMoney, true), 30);
  EXPECT_EQ(Restarted().GetAdsDayTime(DayKey::GetMoney), 0);
  EXPECT_EQ(Restarted().Snapshot().addaycount(), 999);
}

TEST_F(SaveOwner, DayCountersAreReportedAndStartAgainOnlyOnALaterDay) {
  SdkCalls sdk;
  player().AddDayCounter(corvane::DayCounterKey::PassLevel, 1);
  player().AddDayCounter(corvane::DayCounterKey::PassLevel, 3);
  // The same day again, so the counter keeps 1 + 3 = 4 and nothing is reported.
  player().NewDayCounter(kMidnight / kDay);
  EXPECT_EQ(Restarted().Snapshot().daycounter().countdic(0).value(), 4);
  EXPECT_THAT(sdk.Take(), testing::IsEmpty());

  // Five days later the old count is reported before it returns to zero. The skipped days are not
  // counted: the number of days used goes up by one, to 2.
  player().NewDayCounter(kMidnight / kDay + 5);
  EXPECT_THAT(sdk.Take(), ElementsAre(testing::ContainsRegex("dayCounter_PassLevel_1.*count.*4")));
  EXPECT_EQ(Restarted().Snapshot().daycounter().countdic(0).value(), 0);
  EXPECT_EQ(Restarted().Snapshot().daycounter().usedaycount(), 2);
}

}  // namespace
