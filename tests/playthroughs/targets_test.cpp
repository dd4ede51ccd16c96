#include "game/battle/records/player_info.h"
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
