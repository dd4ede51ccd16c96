/*
 * Exercises the player's battle record: ammunition at the start, healing, and the running shot
 * statistics. The first test needs a booted game because its limits come from the tables; the
 * others work on plain objects. Unlimited ammunition is marked by one special value, which later
 * additions must leave alone.
 */
#include "game/battle/records/player_info.h"

#include "game/battle/records/shoot_data.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "tests/support/playthrough.h"

namespace {

constexpr int kUnlimited = PlayerInfo::kUnlimited;

// Makes one result for each score, so an empty list stands for a shot that hit nothing.
std::shared_ptr<ShootData> ShotScoring(const std::vector<int>& scores) {
  auto shot = std::make_shared<ShootData>();
  for (int score : scores) shot->listResults.push_back(std::make_shared<ShootResult>(ShootResult{.hitScore = score}));
  return shot;
}

using BattleRecord = Playthrough;

TEST_F(BattleRecord, StartsWithTheMagazineAndBudgetThatItsLevelAllows) {
  game.Boot();
  const int rifle = corvane::Player::Instance().GetWeaponInUse(GlobalTypes::WeaponType::Riflt);
  // The clip holds the smaller of magazine and budget: 8 against 5 gives 5, and 3 against 5 gives
  // 3. A magazine of 0 means no limit, and a dungeon cell other than 0 lifts the budget.
  const struct {
    int magazine, dungeonCell, inClip, budget;
  } cases[] = {{8, 0, 5, 5}, {3, 0, 3, 5}, {0, 0, kUnlimited, 5}, {3, 4, 3, kUnlimited}};
  for (const auto& c : cases) {
    DataManager::Instance().csvData->SetWeaponClipCapacity(rifle, c.magazine);
    // This is a copy, so the limit of 5 stays out of the shared tables.
    corvane::ChallengeDataDefine challenge = *Tables().GetChallengeDataByID(1);
    challenge.ConstraintValue = 5;
    const auto player =
        PlayerInfo::CreateSimulate({.cellIndex = c.dungeonCell}, challenge, GameType::TargetPractice, {});
    EXPECT_EQ(player->bulletsInClip, c.inClip) << c.magazine;
    player->AddBullets(2);
    EXPECT_EQ(player->initedArrowCnt, c.budget == kUnlimited ? kUnlimited : c.budget + 2);
  }
}

TEST(PlayerInfo, HealsNoFurtherThanItsMaximum) {
  PlayerInfo player;
  player.curHp = 95;
  player.AddHpValue(-5);
  EXPECT_EQ(player.curHp, 95);
  // The return value is the full 10, although just 5 points fit between 95 and 100.
  EXPECT_EQ(player.AddHpPercent(10), 10);
  EXPECT_EQ(player.curHp, 100);
}

TEST(Statistic, CountsAStreakOfTensUntilAShotHitsSeveralTargets) {
  const struct {
    std::vector<int> scores;
    int streak;
  } shots[] = {{{10}, 1}, {{12}, 2}, {{}, 0}, {{10}, 1}, {{9}, 0}, {{10}, 1}, {{5, 5}, 1}, {{}, 1}};
  // One history receives all the shots, so each expected streak depends on those before it. A 12
  // counts like a 10, while a miss or a 9 resets to 0. Once {5, 5} has hit two targets the streak
  // is frozen at 1, and even the miss after it changes nothing.
  Statistic history;
  for (const auto& shot : shots) {
    history.addRound(ShotScoring(shot.scores));
    EXPECT_EQ(history.x10Combo, shot.streak) << history.roundShootResult.size();
  }
  EXPECT_TRUE(history.multiTarget);
}

}  // namespace
