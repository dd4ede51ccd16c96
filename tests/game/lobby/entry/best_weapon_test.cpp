/*
 * Checks which rifle is put in the player's hands on entering a rifle level. The fixture owns
 * three rifles besides the starting one and leaves the starting one in use; each test then changes
 * bullets, the drawn reward or the gun in use, calls Equip and reads the rifle back from the save.
 */
#include <gtest/gtest.h>

#include "game/data/save/player.h"
#include "game/lobby/entry/enter_view_panel_for_use_item.h"
#include "game/lobby/entry/stage_wrapper_data.h"
#include "game/rewards/draw/reward_random_info.h"
#include "tests/support/playthrough.h"

namespace {

using corvane::Player;

/// Rifles in the shop's order: the Sparrow that every player starts with, then the Kestrel, Magpie and Falcon.
constexpr int kSparrow = 1, kKestrel = 31, kMagpie = 17, kFalcon = 16;
constexpr int kRifleLevel = 1;

class BestWeapon : public Playthrough {
 protected:
  void SetUp() override {
    game.Boot();
    for (const int weapon : {kKestrel, kMagpie, kFalcon}) Player::Instance().SetWeaponOwn(weapon);
    // A rifle other than the starting one counts as the player's choice and is left alone, so
    // without this line the first test could not see a change.
    Player::Instance().SetWeaponInUse(kSparrow);
  }

  static int RifleInUse() { return Player::Instance().GetWeaponInUse(GlobalTypes::WeaponType::Riflt); }
  static void Equip() { EnterViewPanelForUseItem::EquipBestWeapon(*StageWrapperData::OfLevel(kRifleLevel)); }
};

TEST_F(BestWeapon, TakesTheHighestOwnedGunThatStillHasBullets) {
  // Three bullets are too few and four are enough, so the Falcon is passed over for the Magpie,
  // next below it in the shop's order.
  Player::Instance().SetWeaponBulletCount(kFalcon, 3);
  Player::Instance().SetWeaponBulletCount(kMagpie, 4);
  Equip();
  EXPECT_EQ(RifleInUse(), kMagpie);
}

TEST_F(BestWeapon, LeavesAChosenGunADrawnGunOrAnEmptyArmouryAlone) {
  RewardRandomInfo::SetRewardID(kRifleLevel, kFalcon);
  Equip();
  EXPECT_EQ(RifleInUse(), kSparrow) << "a gun drawn for the level";
  // The draw is cleared so that the next case depends on the chosen gun alone.
  RewardRandomInfo::Reset(kRifleLevel);

  Player::Instance().SetWeaponInUse(kKestrel);
  Equip();
  EXPECT_EQ(RifleInUse(), kKestrel) << "a gun the player chose";

  Player::Instance().SetWeaponInUse(kSparrow);
  for (const int weapon : {kKestrel, kMagpie, kFalcon}) Player::Instance().SetWeaponBulletCount(weapon, 0);
  Equip();
  EXPECT_EQ(RifleInUse(), kSparrow) << "no gun with bullets left";
}

}  // namespace
