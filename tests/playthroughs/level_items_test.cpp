/*
 * Checks what the items chosen before a level do in battle: doubled pay, slower clays, a wider
 * shotgun ring and a borrowed pistol. The fixture enters a level with a list of item numbers,
 * waits until their introduction is over and then fetches the targets. Several tests compare a run
 * with an item against one without it, so they start a level twice within one test. The ring is
 * also checked directly through the battle view, down to the moment its picture reaches the
 * graphics device.
 */
#include "engine/asset/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/world_sprite.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "game/battle/items/level_item_effect.h"
#include "game/battle/records/player_info.h"
#include "game/battle/records/shoot_data.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/view/shoot_view.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/rewards/draw/reward_info_contrl.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "tests/support/playthrough.h"
#include "tools/playtest/battle.h"
#include "tools/playtest/bot/bot.h"

namespace {

using namespace playtest;
using corvane::Player;
using engine::Vec3;

constexpr int kDoubleGold = 3, kSlowMotion = 4, kSpread = 6, kPistol = 8;
constexpr int kWaveLevel = 4;

class LevelItems : public Playthrough {
 protected:
  // May be called twice in a test. The targets are fetched anew each time, because those of the
  // level before no longer count. Without items there is no introduction to wait for.
  void Begin(int level, const std::vector<int>& items) {
    EnterLevel(game, level, items);
    ASSERT_TRUE(bot.WaitUntilReady());
    if (!items.empty()) game.WaitUntil("the items", [] { return LevelItemEffect::stepController.isOver(); }, 20);
    targets = TargetManager::Instance()->foundRealTarget(0);
  }
  // A clay's collider runs only once it is launched, so this waits for its flight to begin.
  void AwaitClay(int index) {
    game.WaitUntil("a clay", [&] { return targets.at(index)->targetCtrl->colliders[0].collider->IsRunning(); }, 20);
  }
  Vec3 Centre(int index) const { return targets.at(index)->transCenter->Position(); }

  Bot bot{game};
  TargetManager::Targets targets;
};

TEST_F(LevelItems, DoubleGoldDoublesWhatAWinPays) {
  Begin(2, {kDoubleGold});
  // Read after the level is entered, so the difference at the end holds only what the win paid.
  const int before = Player::Instance().Dollars();
  game.RunSeconds(1);
  game.Shot("gold-item");
  bot.PlayToWin();
  WaitForResult(game);
  const corvane::LevelDefine& level = *Tables().GetLevelByID(2);
  // A perfect win pays for all three stars. With 10, 20 and 30 in the table the doubled sum would
  // be 120.
  const int doubled = 2 * (level.coinsStar1 + level.coinsStar2 + level.coinsStar3);
  game.WaitToSee(fmt::format("x{}", doubled));
  game.Shot("gold-result");
  game.TapTwice("PlayAD");
  game.WaitForScene("Game");
  game.RunSeconds(8);
  EXPECT_EQ(Player::Instance().Dollars() - before, doubled);
}

TEST_F(LevelItems, SlowMotionSlowsTheClays) {
  const auto metresInHalfASecond = [&](const std::vector<int>& items) {
    Begin(kWaveLevel, items);
    AwaitClay(0);
    // Skips the first moments of the flight, so that both runs are measured over the same stretch.
    game.RunSeconds(0.2f);
    const float from = Centre(0).x;
    game.RunSeconds(0.5f);
    return std::abs(Centre(0).x - from);
  };
  // The slowed run comes first and its picture is taken before the lambda enters the level again
  // without the item.
  const float slowed = metresInHalfASecond({kSlowMotion});
  game.Shot("slow-item");
  // The item leaves about three tenths of the normal speed: 3 units where a clay would otherwise
  // cover 10.
  EXPECT_NEAR(slowed / metresInHalfASecond({}), 0.3f, 0.05f);
}

TEST_F(LevelItems, SpreadWidensTheShotgunsRing) {
  const auto hitsBesideTheAim = [&](const std::vector<int>& items) {
    Begin(kWaveLevel, items);
    AwaitClay(0);
    // The round's animation would carry the clay on, away from the spot it is moved to below.
    TargetManager::Instance()->PauseRoundAnim(0);
    const Vec3 sky = Bot::Weapon()->Object().PointToWorld({0, 3, 18});
    Expect(bot.AimAt(sky), "the aim to reach the sky");
    // The difference of the two points brings the clay's centre exactly 1.6 beside the aim,
    // wherever it was in its flight. That offset lies outside the normal ring but inside the
    // widened one.
    targets[0]->m_trans->Translate(sky + Vec3(1.6f, 0, 0) - Centre(0), engine::Space::World);
    game.Shot(fmt::format("spread-{}", items.size()));
    bot.Fire();
    return BattlePlayer().CurShoot()->listResults.size();
  };
  EXPECT_EQ(hitsBesideTheAim({kSpread}), 1u);
  Player::Instance().SetShotgunRangeRatio(1);  // As the panel before a level does.
  EXPECT_EQ(hitsBesideTheAim({}), 0u);
}

TEST_F(LevelItems, OnlyTheSpreadItemChangesTheCrosshairsRing) {
  Begin(kWaveLevel, {});
  const auto view = engine::Scenes::FindFirst<ShootView>();
  const auto ring = view->shooter->Go_Crosshair->Child("CrosshairPoint/HitRange/Ring")->Get<engine::WorldSprite>();
  // Kept to compare identity: the ring must show this very sprite until the item is used.
  const engine::Asset<engine::Sprite> own = ring->sprite;
  // Reducing a range that was never widened must leave both the sprite and the ratio as they are.
  view->rewardCtrl->UseItemReduceAttackRange();  // As a temporary pistol's shot does.
  EXPECT_TRUE(ring->sprite == own);
  EXPECT_EQ(Player::Instance().ShotgunRangeRatio(), 1);
  view->rewardCtrl->UseItemAddAttackRange(2);
  EXPECT_FALSE(ring->sprite == own);
  EXPECT_EQ(Player::Instance().ShotgunRangeRatio(), 2);
  view->rewardCtrl->UseItemReduceAttackRange();
  EXPECT_EQ(Player::Instance().ShotgunRangeRatio(), 1);
}

TEST_F(LevelItems, TheSpreadsPageIsSentOnlyOnceTheRingIsWidened) {
  // Fetched before the battle and held throughout, so the same texture can be asked about at each
  // step.
  const std::shared_ptr<engine::Texture> page =
      engine::Resources::Require<engine::Sprite>("spread_ring_item")->GetTexture();
  game.options.drawEveryFrame = true;
  Begin(kWaveLevel, {});
  game.RunSeconds(1);
  EXPECT_FALSE(page->IsOnDevice()) << "held through a battle in which no ring is widened";

  const auto view = engine::Scenes::FindFirst<ShootView>();
  const auto ring = view->shooter->Go_Crosshair->Child("CrosshairPoint/HitRange/Ring")->Get<engine::WorldSprite>();
  const engine::Asset<engine::Sprite> own = ring->sprite;
  view->rewardCtrl->UseItemAddAttackRange(2);
  EXPECT_EQ(Player::Instance().ShotgunRangeRatio(), 2);
  // The ratio has changed at once, but the sprite follows later, so the ring is watched until it
  // differs from its own.
  game.WaitUntil("the widened ring", [&] { return !(ring->sprite == own); }, 0.5f);
  EXPECT_TRUE(page->IsOnDevice());
}

TEST_F(LevelItems, APistolVolleyScoresAndCostsNoBullet) {
  Begin(2, {kPistol});
  game.RunSeconds(2);
  ASSERT_TRUE(bot.ShootAt(Centre(0)));
  // The borrowed weapon is handed back after the volley, and only then are the score and the shot
  // counter read.
  game.WaitUntil("the own weapon", [] { return !BattlePlayer().HasTempWeapon(); });
  EXPECT_EQ(BattlePlayer().CurScore(), 10);
  EXPECT_EQ(BattlePlayer().CurArrow(), 0);
}

}  // namespace
