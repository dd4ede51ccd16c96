/*
 * Checks the dungeon map model against the player's save. The save holds the round, the map, the
 * stand cell, the passed and broken cells and the bullets used; BuildDungon turns these into a
 * dictionary of cells with states, and the Finish and Remove calls write progress back. Most tests
 * therefore set up the save or a table row first, build or call the model, and then read cells,
 * awards or the save. The model is a single shared instance, so its dictionary must be cleared
 * before a map can be built again.
 */
#include "game/modes/dungeon/dungon_manager.h"

#include <gmock/gmock.h>

#include "engine/platform/wall_clock.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "tests/support/edited_row.h"
#include "tests/support/playthrough.h"

namespace {

using corvane::Player;
using State = DungonCell::State;
using Type = DungonManager::DungonType;
using testing::ElementsAre;
using testing::IsEmpty;

// A cell id of the map, used both for the dictionary and for the list of passed cells.
constexpr int kFinalBoss = 21;
// A row id of the dungeon kinds table, not a cell id: the boss of this row stands on cell 7 of map
// 1.
constexpr int kFirstBoss = 6;

class Dungeon : public Playthrough {
 protected:
  void SetUp() override { game.Boot(); }

  static DungonManager& Model() { return DungonManager::Instance(); }
  static Player& Save() { return Player::Instance(); }
  static const DungonCell& Cell(int id) { return Model().GetDungonDict().at(id); }

  /// Builds map 1 afresh from the save as it stands, as a restart does.
  static void Rebuild() {
    // Without the clear, BuildDungon would keep the map that is already built and the changed save
    // would not show.
    Model().GetDungonDict().clear();
    Model().BuildDungon(false);
  }

  // Gives a row of the loaded tables for changing in place, so that the model reads the changed
  // values.
  static corvane::DungonKindsDefine& Kind(int id) { return Edit(Tables().GetDungonKindsByID(id)); }
};

// Round 0 with map 0 is a save that has not entered the dungeon and goes to round 1. Without the
// last boss the round and map repeat, but the progress on the map is still wiped. Up to round 10
// the map number follows the round; round 11 may get any map from 5 to 10.
TEST_F(Dungeon, APeriodMovesToTheNextMapOnlyAfterTheLastBoss) {
  const struct {
    int round, map;
    bool finalBossPassed;
    int nextRound, nextMapLow, nextMapHigh;
  } cases[] = {{0, 0, false, 1, 1, 1}, {3, 3, false, 3, 3, 3}, {9, 9, true, 10, 10, 10}, {10, 10, true, 11, 5, 10}};
  for (const auto& c : cases) {
    Model().GetDungonDict().clear();
    Save().SetDungonRound(c.round);
    Save().SetDungonMapID(c.map);
    Save().ClearDungonPassedCells();
    // An ordinary passed cell is present in each case, so that passing just any cell cannot count
    // as passing the last boss.
    Save().SetDungonPassedCells(4);
    if (c.finalBossPassed) Save().SetDungonPassedCells(kFinalBoss);
    Save().SetDungonBrokenCells(3);
    Save().SetDungonStandInfoID(9);
    Model().RefreshDungon();
    EXPECT_EQ(Save().GetDungonRound(), c.nextRound) << c.round;
    EXPECT_GE(Save().GetDungonMapID(), c.nextMapLow) << c.round;
    EXPECT_LE(Save().GetDungonMapID(), c.nextMapHigh) << c.round;
    EXPECT_EQ(Save().GetDungonStandInfoID(), 1);
    EXPECT_THAT(Save().GetDungonPassedCells(), IsEmpty());
    EXPECT_THAT(Save().GetDungonBrokenCells(), IsEmpty());
    EXPECT_EQ(Save().GetDungonRefreshTime(), static_cast<int>(engine::WallClock::UnixSeconds()));
  }
}

TEST_F(Dungeon, TheFirstBuildStartsMapOneAtTheCamp) {
  EXPECT_TRUE(Model().BuildDungon(true));
  EXPECT_FALSE(Model().BuildDungon(false)) << "a built map is kept";
  EXPECT_EQ(Save().GetDungonMapID(), 1);
  EXPECT_EQ(Model().mFinalBossInfoID, kFinalBoss);
  EXPECT_EQ(Cell(1).state, State::Stand);
  EXPECT_EQ(Cell(1).dungonType, static_cast<int>(Type::Born));
  // States follow the distance from the stand cell: the linked cell 2 can be selected, cell 4
  // beyond it can only be seen, and cell 7 further on is neither.
  EXPECT_EQ(Cell(2).state, State::Select);
  EXPECT_NE(Cell(2).levelID, 0) << "a reachable battle has its level";
  EXPECT_EQ(Cell(4).state, State::CanSee);
  EXPECT_EQ(Cell(7).state, State::Other);
  EXPECT_EQ(Cell(kFinalBoss).dungonType, static_cast<int>(Type::BossSniper));
  EXPECT_EQ(Cell(kFinalBoss).boxIndex, 3);
  // The first build hands out the dungeon's guns: the carried set must hold exactly the owned
  // weapons.
  for (const auto& [weapon, state] : Save().Weapons()) {
    EXPECT_EQ(Save().GetDungonBullets().contains(weapon), state == corvane::data::WeaponState::Own) << weapon;
  }
}

TEST_F(Dungeon, ARestartBuildsTheMapFromTheSave) {
  Model().BuildDungon(true);
  Model().FinishBattleLevelCell(2);
  Model().RemoveBrokenCellData(3);
  // Finishing the factory on cell 4 also moves the stand cell there, which is why cell 7 can be
  // selected after the rebuild.
  Model().FinishGunFactoryCell(31, 4);
  Save().SetDungonPassedCells(1);
  Rebuild();
  EXPECT_FALSE(Model().GetDungonDict().contains(3)) << "a broken cell stays gone";
  EXPECT_EQ(Cell(4).state, State::Stand) << "the stand cell stays Stand although it is passed";
  EXPECT_EQ(Cell(2).state, State::Passed);
  EXPECT_EQ(Cell(7).state, State::Select);
  // The save counts bullets used, not bullets left, so 0 stands for a full gun.
  EXPECT_EQ(Save().GetDungonBullet(31), 0) << "the factory's gun is carried with ten bullets";

  // A passed cell that the stand cell links to can be entered again; a see cell keeps a state it already has.
  Save().SetDungonStandInfoID(1);
  Rebuild();
  EXPECT_EQ(Cell(2).state, State::Select);
  EXPECT_EQ(Cell(4).state, State::Passed);
}

TEST_F(Dungeon, AFactoryGivesBulletsOnceEveryWeaponIsOwned) {
  // The weapons are owned before the build, because cell 4 is a gun factory only while there is a
  // gun left to give.
  for (const auto& [weapon, state] : Save().Weapons()) Save().SetWeaponOwn(weapon);
  Model().BuildDungon(true);
  EXPECT_EQ(Cell(4).dungonType, static_cast<int>(Type::Bullet));
}

TEST_F(Dungeon, ALevelIsDrawnOnlyFromSeveral) {
  DungonCell cell;
  cell.CreateCell(kFirstBoss, 6, false);
  cell.RandomLevel();
  EXPECT_EQ(cell.levelID, 20011);
  // With no level to choose from, the cell must end with level 0 instead of picking from an empty
  // list.
  Kind(kFirstBoss).dungonLevels.clear();
  DungonCell none;
  none.CreateCell(kFirstBoss, 6, false);
  none.RandomLevel();
  EXPECT_EQ(none.levelID, 0);
}

// Gold is the fixed amount, plus the same amount again for each filled list in which the player
// needs nothing more. With both lists used up this gives 3 times the gold.
TEST_F(Dungeon, ABossPaysItsGoldOnceMoreForEachListWithNothingLeft) {
  Model().BuildDungon(true);
  corvane::DungonKindsDefine& boss = Kind(kFirstBoss);
  const int gold = boss.fixedGoldAward;
  // Each use generates a new award from the current save and row, so the changes below take effect
  // at once.
  const auto award = [] { return *Model().GenerateBossAward(7); };
  EXPECT_EQ(award().gold, gold);
  EXPECT_EQ(award().talentNum, boss.talentAward);
  EXPECT_NE(award().weaponFragmentID, 0);
  EXPECT_NE(award().equipFragmentID, 0);

  boss.equipAwards = {"101:3"};
  // The entry needs ten fragments in this setup: with 9 it is still offered, and the tenth ends
  // it.
  Save().AddEquipmentFragments(101, 9);
  EXPECT_EQ(award().equipFragmentID, 101) << "one fragment short is still wanted";
  Save().AddEquipmentFragments(101, 1);
  EXPECT_EQ(award().equipFragmentID, 0);
  EXPECT_EQ(award().gold, 2 * gold);

  // std::stoi stops at the first character that is not part of the number, so it reads the weapon
  // id in front of the colon.
  for (const std::string& entry : boss.gunAwards) Save().SetWeaponOwn(std::stoi(entry));
  EXPECT_EQ(award().gold, 3 * gold);
  boss.equipAwards.clear();
  EXPECT_EQ(award().gold, 2 * gold) << "an empty list adds nothing";

  EXPECT_FALSE(Model().GenerateBossAward(2)) << "a plain cell has no box";
  // An id that is not on the map gives no award either.
  EXPECT_FALSE(Model().GenerateBossAward(99));
}

// The call returns true only when the last missing fragment arrives. The weapon is then owned and
// its fragment count goes back to 0; adding 0 fragments changes nothing.
TEST_F(Dungeon, FragmentsCompleteAWeapon) {
  constexpr int kWeapon = 31;
  const int needed = Tables().GetWeaponByid(kWeapon)->maxFragmentCount;
  EXPECT_FALSE(DungonManager::AddWeaponFragment(kWeapon, 0));
  EXPECT_EQ(Save().GetFragmentCounts(kWeapon), 0);
  EXPECT_FALSE(DungonManager::AddWeaponFragment(kWeapon, needed - 1));
  EXPECT_TRUE(DungonManager::AddWeaponFragment(kWeapon, 1));
  EXPECT_TRUE(Save().IsOwnWeapon(kWeapon));
  EXPECT_EQ(Save().GetFragmentCounts(kWeapon), 0);
}

TEST_F(Dungeon, AFactoryOffersUpToTwoGunsOfAKindThatAreNotCarried) {
  Model().BuildDungon(true);
  std::vector<int> snipers;
  for (const auto& row : Tables().Weapon) {
    if (row.isCommon > 0 && row.weaponType == 0) snipers.push_back(row.id);
  }
  // All snipers but the last are made owned, so the offer can hold just one of them and must fill
  // the rest with guns of type 2.
  const int left = snipers.back();
  for (const int sniper : snipers) {
    if (sniper != left) Save().SetWeaponOwn(sniper);
  }
  // Brings the carried guns in line with the weapons just owned; the offer leaves out carried
  // guns, so this has to come before the draw.
  Save().ResetDungonBullet();
  const auto offer = DungonManager::RandomRewardWeapons();
  ASSERT_GE(offer.size(), 2u);
  EXPECT_EQ(offer[0]->id, left) << "the one sniper left comes first";
  EXPECT_EQ(std::ranges::count_if(offer, [](const auto* gun) { return gun->weaponType == 2; }),
            static_cast<int>(offer.size()) - 1);
  EXPECT_LE(offer.size(), 3u);
  for (const auto* gun : offer) EXPECT_FALSE(Save().GetDungonBullets().contains(gun->id));

  // A stored offer is kept while it has something to give, and drawn anew once it has not.
  Save().SetGunFactoryContents(4, DungonManager::RecordRewardWeapons(offer));
  // The elements are pointers to table rows, so equality means the same guns in the same order.
  EXPECT_EQ(Model().GetRewardWeapons(4), offer);
  for (const auto* gun : offer) Save().SetWeaponOwn(gun->id);
  // The newly owned guns become carried ones here, which leaves the stored offer with nothing to
  // give.
  Save().SyncDungonOwnGun();
  for (const auto* gun : Model().GetRewardWeapons(4)) EXPECT_FALSE(Save().IsOwnWeapon(gun->id));
}

// A gun is empty at ten bullets used. One gun with a single bullet left is enough to make the
// answer false, and a bullet cell fills it up to ten again.
TEST_F(Dungeon, NoBulletsLeftMeansEveryCarriedGunIsEmpty) {
  Save().ResetDungonBullet();
  for (const auto& [weapon, used] : Save().GetDungonBullets()) Save().SetDungonBullet(weapon, 10);
  EXPECT_TRUE(Model().IsEmptyBullet());
  const int first = Save().GetDungonBullets().begin()->first;
  Save().SetDungonBullet(first, 9);
  EXPECT_FALSE(Model().IsEmptyBullet());
  Model().FinishBulletCell(5);
  EXPECT_EQ(DungonManager::BulletsLeft(first), 10);
}

}  // namespace
