/*
 * Draws many random winds for one level range and checks the spread of strength and direction,
 * then the switch that suspends the wind.
 */
#include "game/battle/wind/wind_manager.h"

#include <set>

#include "tests/support/playthrough.h"

using Wind = Playthrough;

TEST_F(Wind, BlowsSidewaysEitherWayWithinTheLevelsRange) {
  game.Boot();
  WindManager& wind = WindManager::Instance();
  wind.Init(150);
  std::set<int> powers;
  std::set<bool> sides;
  for (int draw = 0; draw < 50; ++draw) {
    wind.CalcWind({.MinWindPower = 5, .MaxWindPower = 8});
    const engine::Vec3 shown = wind.getActivatedWind();
    powers.insert(engine::RoundToInt(glm::length(shown) * 10));
    sides.insert(shown.x > 0);
    // At most half the length may be vertical, a slope of 30 degrees; the extra 0.0001 absorbs
    // rounding.
    EXPECT_LE(std::abs(shown.y), glm::length(shown) * 0.5001f);
  }
  // The upper bound 8 is excluded, and the shown wind is a tenth of the power.
  EXPECT_EQ(powers, (std::set{5, 6, 7}));
  EXPECT_EQ(sides.size(), 2u);

  // Passing true suspends the wind and false restores it.
  wind.OnOpenOrCloseWind(true);
  EXPECT_EQ(wind.realWindWithBuff(), engine::Vec3(0));
  wind.OnOpenOrCloseWind(false);
  EXPECT_EQ(wind.realWindWithBuff(), wind.realWind());
  wind.CalcWind({});
  EXPECT_EQ(wind.realWind(), engine::Vec3(0));
}
