#include <algorithm>

#include "engine/render/graphics.h"
#include "game/battle/records/player_info.h"
#include "game/data/tables/data_manager.h"
#include "game/targets/model/target_manager.h"
#include "tests/support/playthrough.h"
#include "tools/playtest/battle.h"
#include "tools/playtest/bot/bot.h"

TEST_F(Playthrough, PlatesScoreByRingRaiseTheNextAndExpire) {
  playtest::EnterLevel(game, 3);
  playtest::Bot bot(game);
  ASSERT_TRUE(bot.WaitUntilReady());
  const auto plates = TargetManager::Instance()->foundRealTarget(0);
  const auto first = plates.at(0), second = plates.at(1), fleeting = plates.at(3);
  EXPECT_NEAR(first->getWorldPos().y, 0, 0.01f);
  game.Shot("plates-standing");

  bot.ShootAt(first->transCenter->Position() + engine::Vec3(0.57f, 0, 0));
  game.WaitUntil("the plate to break", [&] { return first->IsDead(); });
  game.RunSeconds(0.25f);
  game.Shot("plates-breaking");
  ASSERT_TRUE(bot.WaitUntilReady());
  EXPECT_EQ(playtest::BattlePlayer().CurScore(), 6);
  EXPECT_NEAR(second->getWorldPos().z, 35, 0.01f);
  game.RunSeconds(1);
  game.Shot("plates-chained");

  EXPECT_FALSE(fleeting->IsDead());
  game.WaitUntil("the green plate to go", [&] { return !fleeting->m_objShape->IsActive(); }, 25);
  game.Shot("plates-expired");
}

class LevelTargets : public Playthrough, public testing::WithParamInterface<int> {};

// The loading screen reads the template of every target that the level may build before the frame that builds them,
// which would otherwise read them all: plates that raise the next, a trail of dynamite with its pots and drone, and a
// hunt's animals and birds.
TEST_P(LevelTargets, AreAllAmongThoseReadUnderTheLoadingScreen) {
  playtest::EnterLevel(game, GetParam());
  const auto listed = TargetManager::RowsOf(*Tables().GetLevelByID(GetParam()));
  const auto targets = TargetManager::Instance()->GetAllTargets();
  ASSERT_FALSE(targets.empty());
  for (const auto& target : targets) {
    EXPECT_TRUE(std::ranges::count(listed, target->m_targetData) == 1) << target->m_targetData->ResourceName;
  }
}

INSTANTIATE_TEST_SUITE_P(Played, LevelTargets, testing::Values(3, 58, 10009));

// Left to the loading screen once drawn whole under it, the view is drawn again in the frame that the screen lifts.
TEST_F(Playthrough, TheBattleIsDrawnOnceTheLoadingScreenLifts) {
  game.options.drawEveryFrame = true;
  playtest::EnterLevel(game, 3);
  EXPECT_GT(engine::Graphics::Counts().triangles, 2000) << engine::Graphics::Counts().triangles;
}
