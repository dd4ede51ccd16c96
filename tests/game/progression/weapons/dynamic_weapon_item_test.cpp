/*
 * Opens the bullet offer from a weapon row, destroys the row and then buys, to show that the
 * purchase reaches the save without the row that started it.
 */
#include "game/progression/weapons/dynamic_weapon_item.h"

#include <algorithm>

#include "engine/scene/object_template.h"
#include "engine/scene/scenes.h"
#include "game/core/utils/corvane_utils.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/progression/weapons/weapon_systerm_enter.h"
#include "game/ui/popups/buy_bullets_panel.h"
#include "tests/support/playthrough.h"

namespace {

class WeaponRow : public Playthrough {
 protected:
  void SetUp() override { game.Boot(); }
};

TEST_F(WeaponRow, BulletsBoughtAfterTheRowWentAreKeptWithoutAnError) {
  // The weapon comes from the real table, and a limit above 1 makes a full refill differ from a
  // single bullet.
  const auto weapon = std::ranges::find_if(Tables().Weapon, [](const auto& row) { return row.bulletLimit > 1; });
  ASSERT_NE(weapon, Tables().Weapon.end());
  corvane::Player& player = corvane::Player::Instance();
  player.SetWeaponOwn(weapon->id);
  player.SetWeaponBulletCount(weapon->id, 0);
  player.OnBulletsRestore(weapon->id, corvane::Utils::timestamp());
  player.SetDollars(100000, "test");
  // The row looks its weapon up by index in this shared list, so the list is filled before
  // onUpdateItem(0).
  WeaponSystermEnter::owendWeaponList = {weapon->id};

  const auto row = engine::SpawnFromText("{layer: UI, Canvas: {}, /Row: {extends: Hud/WeaponRow}}")
                       ->Child("Row")
                       ->Get<DynamicWeaponItem>();
  row->onUpdateItem(0);
  row->OnBtnClick();
  game.RunFrames(2);
  const auto panel = engine::Scenes::FindAll<BuyBulletsPanel>();
  ASSERT_EQ(panel.size(), 1u);
  // The switcher closes, as a battle's end closes it, while the offer still shows.
  row->Object().Destroy();
  // These frames let the destruction finish, so that the purchase below is answered with the row
  // really gone.
  game.RunFrames(2);
  panel.front()->OnClickBuy();
  game.RunSeconds(2);
  EXPECT_EQ(player.GetWeaponBulletCount(weapon->id), weapon->bulletLimit);
  EXPECT_LT(player.Dollars(), 100000);
}

}  // namespace
