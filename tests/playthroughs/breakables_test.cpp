/*
 * Enters levels with breakable or moving targets, shoots chosen ones through a bot and checks what
 * follows, such as chains, scores, clocks and dropped keys. Targets are found by the start of
 * their ResourceName among those of round 0. Most shots go through Break, which returns some time
 * after the target has died, so the checks behind it already see early consequences.
 */
#include <algorithm>

#include "engine/base/format.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/widget/text.h"
#include "game/battle/records/player_info.h"
#include "game/battle/records/shoot_data.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/feedback/float_damage_text.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/targets/zones/lifebar_manager.h"
#include "tests/support/playthrough.h"
#include "tools/playtest/battle.h"
#include "tools/playtest/bot/bot.h"

namespace {

using namespace playtest;
using Target = engine::Ref<TargetObject>;

class Breakables : public Playthrough {
 protected:
  void Enter(int level) {
    EnterLevel(game, level);
    ASSERT_TRUE(bot.WaitUntilReady());
  }
  // Filters its own copy of the list, so the manager's stays whole. Nothing matching gives an
  // empty vector, so tests that take front() or back() rely on the level having such a target.
  static std::vector<Target> All(std::string_view resource) {
    auto targets = TargetManager::Instance()->GetRoundTargets(0);
    std::erase_if(targets,
                  [&](const Target& target) { return !target->m_targetData->ResourceName.starts_with(resource); });
    return targets;
  }
  static auto Living(std::string_view resource) {
    return std::ranges::count_if(All(resource), [](const Target& target) { return !target->IsDead(); });
  }
  /// Shoots it, and takes pictures as it breaks.
  void Break(const Target& target) {
    const std::string name = target->m_targetData->ResourceName;
    ASSERT_TRUE(bot.ShootAt(target));
    game.WaitUntil("it to break", [&] { return target->IsDead(); });
    // The waits are 0.15 s and 0.6 s, so the pictures show 0.15 s and 0.75 s after the break, and
    // callers go on from the later moment.
    for (const int moment : {1, 2}) {
      game.RunSeconds(0.15f * moment * moment);
      game.Shot(fmt::format("breaking-{}-{}", name, moment));
    }
  }

  Bot bot{game};
};

TEST_F(Breakables, AStackKeepsStillUntilItsPostIsShotAndThenItsBottlesScore) {
  Enter(11);
  // Time passes before the first shot, so a stack that topples by itself shows up as a missing
  // bottle.
  game.RunSeconds(2);
  ASSERT_EQ(Living("Bottle"), 3);
  Break(All("Post").front());
  game.RunSeconds(3);
  EXPECT_LT(Living("Bottle"), 3);
  // Ten points for the post and ten for each broken bottle: with one of the three left, at least
  // 10 + 10 * 2 = 30.
  EXPECT_GE(BattlePlayer().CurScore(), 10 + 10 * (3 - Living("Bottle")));
  EXPECT_EQ(Living("Post"), 1) << "a block that has not fallen stays whole, however far down the range it stands";
}

TEST_F(Breakables, DynamiteChains) {
  Enter(17);
  Break(All("Dynamite").back());
  game.RunSeconds(2);
  EXPECT_EQ(Living("Dynamite"), 0);
}

TEST_F(Breakables, OneOilDrumClearsItsRound) {
  Enter(12);
  // There is no further wait, so the barrels have to be gone within the 0.75 s that Break spends
  // on its pictures.
  Break(All("OilDrum").front());
  EXPECT_EQ(Living("Barrel"), 0);
}

TEST_F(Breakables, PotsFallWithTheFirstAndThePigDropsItsKey) {
  Enter(14);
  // Read while the target is still whole, to be compared with the targetId of the result.
  const int pig = All("RollDroid").front()->m_targetData->ID;
  Break(All("RollDroid").front());
  // No other pot is shot, so the gold result has to come without the bot's further help.
  Break(All("HangingPot").front());
  WaitForResult(game);
  const auto& result = Qel::Data::PlayerProxy::Instance().shootParam;
  EXPECT_EQ(result.phase, Qel::Data::ShootPhase::Gold);
  EXPECT_TRUE(result.dropKey);
  EXPECT_EQ(result.targetId, pig);
}

TEST_F(Breakables, ABombTurnsRedAndBlowsUpAndOneThatWasShotStopsCounting) {
  Enter(18);
  // The level must hold at least two bombs, or both names would mean the same one.
  const Target shot = All("TimeBomb").front(), left = All("TimeBomb").back();
  // Both clocks are looked up before the shot, so they can still be read once a bomb has broken.
  const auto shotClock = shot->m_objShape->FindDeep("Seconds")->Get<engine::Text>();
  const auto clock = left->m_objShape->FindDeep("Seconds")->Get<engine::Text>();
  Break(shot);
  // A copy of the text, taken 0.75 s after the break; it must still match when the other clock has
  // turned red.
  const std::string stoppedAt = shotClock->text;
  EXPECT_GT(clock->colour.g, 0);
  game.WaitUntil("the clock to turn red", [&] { return clock->colour.g == 0; }, 25);
  EXPECT_EQ(shotClock->text, stoppedAt);
  // A reference that has become null counts as gone too, since the bomb's object may be removed
  // before the wait looks at it.
  game.WaitUntil("the bomb to go", [&] { return !left || left->IsDead(); });
}

TEST_F(Breakables, TheClownSpringsOutAndGoesBack) {
  Enter(19);
  const Target box = All("ClownBox").front();
  const auto clown = box->m_objShape->FindDeep("Clown");
  bot.ShootAt(box->m_objShape->FindDeep("Button")->Position());
  // The clown's vertical scale tells how far it is out: above 0.9 is sprung, below 0.1 is shut
  // away.
  game.WaitUntil("the clown", [&] { return clown->LocalScale().y > 0.9f; });
  game.RunSeconds(1);
  game.Shot("breaking-Clown");
  game.WaitUntil("the box to shut", [&] { return clown->LocalScale().y < 0.1f; }, 15);
}

TEST_F(Breakables, TheBanditLosesTheHandThatIsShot) {
  Enter(21);
  const auto hand = All("Bandit").front()->m_objShape->FindDeep("LeftHand");
  bot.ShootAt(hand->Position());
  game.WaitUntil("the hand to drop", [&] { return !hand->IsActive(); });
  // The parent must stay active, which shows that the hand alone was switched off.
  EXPECT_TRUE(hand->Parent()->IsActive());
}

TEST_F(Breakables, FruitRidesItsPlatformUntilItBursts) {
  Enter(24);
  const Target melon = All("Watermelon").front();
  const float start = melon->getWorldPos().x;
  game.RunSeconds(1);
  // The platform may go either way, so only the distance counts.
  EXPECT_GT(std::abs(melon->getWorldPos().x - start), 0.3f);
  Break(melon);
  Break(All("Barrel").front());
}

TEST_F(Breakables, ADamageTextRisesAndGoesBackToItsPool) {
  Enter(6);
  // The hit is made by hand instead of by a shot, which fixes the damage, and so the text, at 345.
  const auto shot = std::make_shared<ShootData>();
  const auto hit = std::make_shared<ShootResult>();
  shot->hitDamage = 345;
  hit->hitRealPos = All("Watermelon").front()->getWorldPos();
  LifebarManager::CreatFloatText(hit, shot, All("Watermelon").front());
  const auto text = engine::Scenes::FindFirst<FloatDamageText>();
  game.RunSeconds(0.4f);
  EXPECT_EQ(text->Object().FindDeep("Number")->Get<engine::Text>()->text, "345");
  EXPECT_GT(text->Object().Position().y, hit->hitRealPos.y + 1);
  game.RunSeconds(0.6f);
  // One second after its creation the text is inactive but can still be asked, so it was put away
  // and not destroyed.
  EXPECT_FALSE(text->Object().IsActiveInScene());
}

// The pair holds the level to enter and the start of the target's resource name.
class EachKind : public Breakables, public testing::WithParamInterface<std::pair<int, std::string>> {};

TEST_P(EachKind, BreaksAndScores) {
  Enter(GetParam().first);
  Break(All(GetParam().second).back());
  bot.WaitUntilReady();
  EXPECT_GT(BattlePlayer().CurScore(), 0);
}

// The resource name also names the test, so it must be unique in this list and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Breakables, EachKind,
                         testing::Values(std::pair{6, "Pumpkin"}, std::pair{8, "BalloonViolet"}, std::pair{9, "Can"},
                                         std::pair{13, "Drone"}, std::pair{22, "IceBlock"}),
                         [](const auto& info) { return info.param.second; });

TEST_F(Breakables, AHoneyPotsBeesBringDownTheTwoNearestAnimals) {
  Enter(10001);
  Break(All("HoneyPot").front());
  game.RunSeconds(2);
  game.Shot("breaking-bees");
  game.WaitUntil("the stings to tell", [] { return Living("Deer") == 1; }, 20);
  // The mark must agree with death both ways: the dead deer carry it and the survivor does not.
  for (const Target& deer : All("Deer")) EXPECT_EQ(deer->HoneyAttackDead, deer->IsDead());
  WaitForResult(game);
  EXPECT_EQ(Qel::Data::PlayerProxy::Instance().shootParam.winLose, Qel::Data::WinOrLose::Win);
}

}  // namespace
