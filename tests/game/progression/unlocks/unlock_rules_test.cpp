/*
 * Checks two rules of the unlock panel from tables of cases, without booting a game: where a
 * level's three milestones lie within its block, and which parts of a weapon's offer are shown.
 */
#include <gtest/gtest.h>

#include "game/data/tables/weapon_rows.h"
#include "game/progression/unlocks/unlock_panel_3d.h"
#include "game/progression/unlocks/unlock_progress_info.h"

namespace {

using CurrencyType = GlobalTypes::CurrencyType;

TEST(UnlockTrack, PlacesTheMilestonesInTheLevelsBlock) {
  // Up to level 20 a block has 10 levels with milestones 2, 5 and 8 after its first; from 21 it
  // has 20 levels with milestones 5, 10 and 15 after. The frame grows by 7 a level, so level 40,
  // 19 past 21, gives 133. The last band, 4, also takes in levels 81 and 425.
  const struct {
    int level, first, second, third, frame, band;
  } cases[] = {
      {1, 3, 6, 9, 0, 0},      {10, 3, 6, 9, 63, 0},   {11, 13, 16, 19, 0, 1},
      {20, 13, 16, 19, 63, 1}, {21, 26, 31, 36, 0, 2}, {40, 26, 31, 36, 133, 2},
      {61, 66, 71, 76, 0, 4},  {81, 86, 91, 96, 0, 4}, {425, 426, 431, 436, 28, 4},
  };
  for (const auto& c : cases) {
    const auto milestones = UnlockProgressInfo::MilestonesOf(c.level);
    EXPECT_EQ(milestones.levels[0], c.first) << c.level;
    EXPECT_EQ(milestones.levels[1], c.second) << c.level;
    EXPECT_EQ(milestones.levels[2], c.third) << c.level;
    EXPECT_EQ(milestones.frame, c.frame) << c.level;
    EXPECT_EQ(UnlockProgressInfo::BandOf(c.level), c.band) << c.level;
  }
}

TEST(UnlockOffer, SellsOnlyWhatIsNotOwnedAndCanBeAffordedWithRoomToSpare) {
  // A balance equal to the price is not enough: 500 against 500 shows the arrow, 501 shows the
  // price. The advert count is capped at the price, so 7 against 5 shows 5. A currency the offer
  // does not handle, such as Item, shows nothing at all.
  const struct {
    CurrencyType currency;
    int price, balance, adverts;
    bool owned, arrow, price_shown, advert;
    int advertsShown;
  } cases[] = {
      {CurrencyType::Dollar, 500, 501, 0, false, false, true, false, 0},
      {CurrencyType::Dollar, 500, 500, 0, false, true, false, false, 0},
      {CurrencyType::Diamond, 50, 80, 0, false, false, true, false, 0},
      {CurrencyType::Dollar, 500, 9000, 0, true, true, false, false, 0},
      {CurrencyType::RewardAdView, 5, 0, 7, false, true, false, true, 5},
      {CurrencyType::RewardAdView, 5, 0, 2, false, true, false, true, 2},
      {CurrencyType::Item, 5, 900, 0, false, false, false, false, 0},
  };
  for (const auto& c : cases) {
    corvane::WeaponDefine weapon;
    weapon.price = c.price;
    weapon.currentcyType = static_cast<int>(c.currency);
    const UnlockOffer offer = UnlockOffer::For(weapon, c.owned, c.balance, c.adverts);
    EXPECT_EQ(offer.arrow, c.arrow) << c.price << " " << c.balance;
    EXPECT_EQ(offer.price, c.price_shown) << c.price << " " << c.balance;
    EXPECT_EQ(offer.advert, c.advert) << c.price << " " << c.balance;
    EXPECT_EQ(offer.advertsShown, c.advertsShown) << c.price << " " << c.balance;
  }
}

}  // namespace
