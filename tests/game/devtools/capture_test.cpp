/*
 * Checks the time stamp used to name screenshots, and the tool that grants weapons and mate
 * equipment to the player. The grant tests boot the game first, then compare the player's state
 * with the loaded tables instead of with fixed numbers.
 */
#include <gmock/gmock.h>

#include "engine/platform/wall_clock.h"
#include "engine/scene/application.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/devtools/capture/ab_test_select.h"
#include "game/devtools/capture/screen_shot.h"
#include "tests/support/edited_row.h"
#include "tests/support/playthrough.h"

namespace {

using corvane::Player;

TEST(ScreenShotName, IsTheLocalTimeInTheChosenStyle) {
  engine::WallClock::SetZoneOffset(3600);
  // The clock is set to 13:05:09 and the zone is 3600 seconds ahead, so the stamps read 14:05:09.
  engine::WallClock::Set(engine::DateTime{2027, 3, 3, 13, 5, 9}.ToSeconds());
  EXPECT_EQ(ScreenShot::getTimeStamp(ScreenShot::TIME_STAMP::MMDDHHMMSS), "0303140509");
  EXPECT_EQ(ScreenShot::getTimeStamp(ScreenShot::TIME_STAMP::YYYYMMDDHHMMSS), "20270303140509");
  // A value outside the enumeration falls back to the long style with the year.
  EXPECT_EQ(ScreenShot::getTimeStamp(static_cast<ScreenShot::TIME_STAMP>(5)), "20270303140509");
  engine::WallClock::Reset();
}

class Grants : public Playthrough {
 protected:
  ABTestSelect& Tool() {
    game.Boot();
    return *engine::SceneObject::Create("Grants")->Add<ABTestSelect>();
  }
};

TEST_F(Grants, OwnEveryCommonWeapon) {
  Tool().GetAllWeapon();
  for (const auto& weapon : Tables().Weapon) {
    if (weapon.isCommon > 0) EXPECT_TRUE(Player::Instance().IsWeaponOwn(weapon.id)) << weapon.id;
  }
}

// Mate 2 is given a piece of equipment that mate 1 already has. A grant made once per mate would
// count its fragments twice, so the loop expects exactly the maximum for every id.
TEST_F(Grants, FillTheEquipmentOfAllMatesOnceEvenWhereTheyShareAndThenQuit) {
  ABTestSelect& tool = Tool();
  ASSERT_GE(Tables().GameMate.size(), 3u);
  const int shared = Tables().GameMate[1].equipments.front();
  Edit(&Tables().GameMate[2]).equipments.push_back(shared);
  tool.UnLockMate(ABTestSelect::kAllMates);
  EXPECT_TRUE(engine::Application::IsQuitting());
  for (const auto& mate : Tables().GameMate) {
    for (const int id : mate.equipments)
      EXPECT_EQ(Player::Instance().GetEquipmentFragments(id), Tables().GetMateEquipmentByID(id)->maxFragmentCount);
  }
}

// The unknown ids come first, because a successful grant makes the application quit and would hide
// whether they had done so.
TEST_F(Grants, GiveNothingForAnUnknownMateOrEquipment) {
  ABTestSelect& tool = Tool();
  tool.UnLockMate(987654);
  tool.UnLockEquip(987654, 3);
  EXPECT_FALSE(engine::Application::IsQuitting());
  const int first = Tables().MateEquipment.front().ID;
  tool.UnLockEquip(first, 2);
  EXPECT_EQ(Player::Instance().GetEquipmentFragments(first), 2);
  EXPECT_TRUE(engine::Application::IsQuitting());
}

}  // namespace
