/*
 * Checks the gauges shown during a battle: the score bar, the bullet column, the magazine and the
 * popup for a shot's result. Apart from the score bar, which is tested as plain arithmetic, each
 * part is spawned under a canvas in a booted game. Its methods are then called directly, and the
 * tests read the texts and numbers it shows.
 */
#include <gtest/gtest.h>

#include "engine/asset/resources.h"
#include "engine/platform/device.h"
#include "engine/scene/object_template.h"
#include "engine/widget/text.h"
#include "game/battle/records/player_info.h"
#include "game/core/global.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/ammo/bullet_show_class.h"
#include "game/hud/ammo/magazine_clip_controller.h"
#include "game/hud/feedback/ui_shoot_result.h"
#include "game/hud/score/score_line.h"
#include "tests/support/playthrough.h"

namespace {

using Object = engine::Ref<engine::SceneObject>;

class Gauges : public Playthrough {
 protected:
  Gauges() {
    game.Boot();
    Global::SetCurrLevel(1);
  }

  // The part goes below a canvas as a child named Gauge, and that child is returned, so paths
  // given to TextOf start at the part itself. The doubled braces are format escapes for a literal
  // pair.
  static Object Make(std::string_view part) {
    engine::Resources::Define(fmt::format("path: Test/Gauge\nCanvas: {{}}\n/Gauge: {{extends: {}}}", part));
    return engine::Spawn("Test/Gauge")->Child("Gauge");
  }
  static std::string TextOf(const Object& root, std::string_view path) {
    return root->Child(path)->Get<engine::Text>()->text;
  }
};

TEST(ScoreLine, ReachesEachStarAtItsThreshold) {
  const struct {
    int score;
    // The expected lengths belong to a bar 290 long. Between thresholds the bar grows evenly: 150
    // lies halfway from 100 to 200, so its length is halfway from 140 to 220, which is 180.
    // Negative scores give 0, and from the third threshold on the bar is full.
    float length;
  } cases[] = {{-20, 0}, {0, 0}, {100, 140}, {150, 180}, {200, 220}, {300, 290}, {999, 290}};
  for (const auto& c : cases) EXPECT_NEAR(ScoreLine::ProgressOf(c.score, {100, 200, 300, 400}) * 290, c.length, 0.01f);
}

TEST_F(Gauges, TheBulletsThatFlyAwayStandForAllThatAreLeft) {
  const Object column = Make("Hud/BulletColumn");
  BulletShowClass bullets(column, column->Parent());
  bullets.SetBullet(20, 10, false);
  EXPECT_EQ(TextOf(column, "BulletNumberText"), "10/∞");
  std::vector<int> reports;
  int ends = 0;
  bullets.PlayEndAnimation({nullptr, [&] { ++ends; }}, {nullptr, [&](int count) { reports.push_back(count); }});
  game.RunSeconds(5);
  // Eight bullets fly for the ten that are left. Seven report 1 and the last reports the remaining
  // 3, so the sum still matches the count.
  EXPECT_EQ(reports, (std::vector{1, 1, 1, 1, 1, 1, 1, 3}));
  EXPECT_EQ(ends, 1);
}

TEST_F(Gauges, RewardedBulletsKeepThoseOfAnItemAndNeverOverflow) {
  const Object magazine = Make("Hud/Magazine");
  const auto counter = magazine->Get<MagazineClipController>();
  const auto player = std::make_shared<PlayerInfo>();
  player->initedArrowCnt = 10;
  counter->OnInit(*Tables().GetChallengeDataByID(1), Global::WeaponType::Riflt, player);
  player->AddBullets(2);
  player->SetCurArrow(3);
  // The 10 initial bullets, the 2 added and the 5 rewarded make 17. The text shows what is left
  // after the 3 used: 17 - 3 = 14.
  EXPECT_EQ(counter->OnRewardBulltes(5), 17);
  EXPECT_EQ(TextOf(magazine, "Rifle/Count"), "14");
  player->initedArrowCnt = PlayerInfo::kUnlimited;
  // The unlimited mark must come back unchanged, since adding to it would turn it into an ordinary
  // or overflowing number.
  EXPECT_EQ(counter->OnRewardBulltes(5), PlayerInfo::kUnlimited);
}

TEST_F(Gauges, AMultipliedScoreShowsHowItCameAbout) {
  const Object popup = Make("Hud/ShotResult");
  const auto result = popup->Get<UIShootResult>();
  EXPECT_EQ(result->Show(0, 1, true, 1.5f), 0);
  EXPECT_EQ(result->ShowRingNum(-5, 1, true), 0);
  EXPECT_GT(result->Show(15, 2, true, 1.5f), 0);
  // The score passed in is already multiplied, so the base is worked back from it: 15 / 1.5 = 10.
  EXPECT_EQ(TextOf(popup, "Multiple/Base") + TextOf(popup, "Multiple/Factor"), "10x1.5");
}

TEST_F(Gauges, PraiseReadsInThePlayersLanguage) {
  // The language is a global fact, so the destructor puts the old one back however the test ends.
  struct German {
    German() : before(std::exchange(engine::Device::Facts().language, engine::Language::German)) {}
    ~German() { engine::Device::Facts().language = before; }
    engine::Language before;
  } german;
  const Object popup = Make("Hud/ShotResult");
  const auto result = popup->Get<UIShootResult>();
  const Object praise = popup->Child("Common/Praise");
  const std::pair<int, std::string_view> cases[] = {{1, "STARK!"}, {2, "WUNDERBAR!"}, {3, "PERFEKT!"}, {5, "PERFEKT!"}};
  for (const auto& [hits, word] : cases) {
    result->ShowRingNum(10, hits, true);
    // The popup is reused for all cases, so collecting the active children also proves that the
    // praise of the case before was hidden.
    std::vector<std::string> shown;
    for (const auto& child : praise->Children()) {
      if (child->IsActive()) shown.push_back(child->Get<engine::Text>()->text);
    }
    EXPECT_EQ(shown, std::vector<std::string>{std::string(word)}) << hits;
  }
  result->ShowRingNum(10, 2, false);
  EXPECT_FALSE(praise->IsActive());
}

}  // namespace
