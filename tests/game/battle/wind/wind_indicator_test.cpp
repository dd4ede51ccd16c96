/*
 * Drives the wind display of a real battle view with chosen winds and reads back its texts and
 * arrow. The game must be booted and a level entered first, because the display belongs to the
 * battle view.
 */
#include <cmath>

#include "engine/widget/text.h"
#include "game/battle/view/shoot_view.h"
#include "game/battle/wind/ui_wind_indicator.h"
#include "tests/support/playthrough.h"
#include "tools/playtest/battle.h"

using WindIndicator = Playthrough;

// The number is the wind that is left, never below the least one shown; the arrow turns to where the wind blows.
TEST_F(WindIndicator, ShowsTheWindLeftAndPointsItsWay) {
  game.Boot();
  playtest::EnterLevel(game, 1);
  const engine::Ref<UIWind_Indicator> indicator = playtest::BattleView().windUI;
  const engine::Ref<engine::SceneObject> widget = &indicator->Object();
  // Hidden beforehand, so that the next check shows that a wind of 0.01 does not open the display.
  widget->SetActive(false);
  indicator->showWindUI({0.01f, 0, 0}, {0.01f, 0, 0});
  EXPECT_FALSE(widget->IsActive());

  const struct {
    engine::Vec3 wind, left;
    std::string_view strength, resisted;
    float turn;
  } cases[] = {
      {{0.5f, 0, 0}, {0.5f, 0, 0}, "0.5", "0.0", -270},
      {{-1, 0, 0}, {-0.8f, 0, 0}, "0.8", "0.2", -90},
      {{0, 0.02f, 0}, {0, 0.02f, 0}, "0.1", "0.0", -180},
  };
  // A wind of 1 with 0.8 left shows "0.8" and the difference "0.2" as resisted. The wind of 0.02
  // is raised to "0.1", but its resisted part stays "0.0".
  for (const auto& c : cases) {
    indicator->showWindUI(c.wind, c.left);
    EXPECT_TRUE(widget->IsActive()) << c.strength;
    EXPECT_EQ(widget->Child("Content/Strength")->Get<engine::Text>()->text, c.strength);
    EXPECT_EQ(widget->Child("Content/Resistance/Amount")->Get<engine::Text>()->text, c.resisted) << c.strength;
    const float turn = widget->Child("Content/Arrow")->LocalEuler().z;
    // The remainder by 360 makes equal directions compare equal, such as -270 and 90.
    EXPECT_NEAR(std::remainder(turn - c.turn, 360.0f), 0, 0.01f) << c.strength << " turned " << turn;
  }
}
