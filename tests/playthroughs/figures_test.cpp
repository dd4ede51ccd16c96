/*
 * Plays the levels with women, zombies and a stuffed dummy through a bot and checks what the scene
 * shows: animator states, node heights, walking distance and which nodes are active. A test first
 * enters its level through the fixture, which waits for the bot, and only then asks TargetManager
 * for the targets of that level. Real shots are mixed with direct calls that set a life to 1 or
 * kill outright, so that the moment of death is chosen by the test. The game then runs until a
 * condition holds, and named pictures are taken between the checks.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scenes.h"
#include "game/targets/figures/break_effects.h"
#include "game/targets/figures/target_explod_effect.h"
#include "game/targets/model/target_manager.h"
#include "tests/support/playthrough.h"
#include "tools/playtest/battle.h"
#include "tools/playtest/bot/bot.h"

namespace {

using ObstacleType = TargetObject::ObstacleType;

class Figures : public Playthrough {
 protected:
  void Enter(int level) {
    playtest::EnterLevel(game, level);
    ASSERT_TRUE(bot.WaitUntilReady());
  }
  // Returns the first match in the manager's order. It throws instead of returning null, so a test
  // may dereference the result at once.
  static engine::Ref<TargetObject> Obstacle(ObstacleType type) {
    for (const auto& target : TargetManager::Instance()->FoundObstacleTarget(0)) {
      if (target->TcType() == type) return target;
    }
    throw std::runtime_error("the level has no such obstacle");
  }
  template <class T>
  static engine::Ref<T> PartOf(engine::Ref<TargetObject> target) {
    return target->m_objShape->GetInChildren<T>();
  }

  playtest::Bot bot{game};
};

TEST_F(Figures, TheCheerleaderCheersIsShieldedFallsAndGetsUp) {
  Enter(33);
  const auto woman = Obstacle(ObstacleType::Woman);
  const auto figure = woman->BehaviourAs<TargetExplodEffect>();
  const auto animator = PartOf<engine::Animator>(woman);
  const auto skin = PartOf<engine::ModelRenderer>(woman);
  game.Shot("figure-dancing");

  figure->CongratulateHighAction();
  game.RunSeconds(0.9f);
  game.Shot("figure-cheering");
  // The clap is asked for 0.9 seconds into the cheer. With highAction still playing 0.4 seconds
  // later, the second request has not cut the first one short.
  figure->CongratulateClapAction();
  game.RunSeconds(0.4f);
  EXPECT_TRUE(animator->IsIn("highAction"));
  game.WaitUntil("her to dance again", [&] { return animator->IsIn("baseAction"); });

  bot.ShootAt(woman);
  // The shield is seen only as an extra material on her renderer, so a list that is filled means
  // shielded and an empty one means it has faded.
  game.WaitUntil("the shield", [&] { return !skin->extraMaterials.empty(); });
  game.RunSeconds(0.3f);
  game.Shot("figure-shielded");
  EXPECT_TRUE(animator->IsIn("missAction"));
  game.WaitUntil("the shield to fade", [&] { return skin->extraMaterials.empty(); });

  // With one point of life left the next hit is fatal, whatever the weapon's damage.
  woman->m_life = 1;
  bot.ShootAt(woman);
  game.WaitUntil("her to fall", [&] { return figure->IsDead && figure->head->Position().y < 1; });
  game.Shot("figure-fallen");
  // The head must be back above 3 as well, since the state name alone would not prove that she has
  // risen from below 1.
  game.WaitUntil("her to stand", [&] { return animator->IsIn("baseAction") && figure->head->Position().y > 3; });
  game.Shot("figure-up");
}

TEST_F(Figures, BeesLeaveTheHiveAndStingHer) {
  Enter(33);
  const auto woman = Obstacle(ObstacleType::Woman);
  bot.ShootAt(Obstacle(ObstacleType::Bee));
  // The flag is raised while the swarm is still on its way; beeAction marks its arrival.
  game.WaitUntil("the swarm", [&] { return woman->BehaviourAs<TargetExplodEffect>()->IsAttackedByBee; });
  game.RunSeconds(0.4f);
  game.Shot("bees-leaving");
  game.WaitUntil("the swarm to arrive", [&] { return PartOf<engine::Animator>(woman)->IsIn("beeAction"); });
  game.RunSeconds(2);
  game.Shot("bees-stinging");
  // Death comes with a delay: she lives 2 seconds after beeAction began and is dead 1.2 seconds
  // later.
  EXPECT_FALSE(woman->IsDead());
  game.RunSeconds(1.2f);
  EXPECT_TRUE(woman->IsDead());
}

TEST_F(Figures, TheCarrierIgnoresCheersResumesBackwardsAndDropsHerFruit) {
  Enter(42);
  const auto woman = Obstacle(ObstacleType::Woman);
  const auto animator = PartOf<engine::Animator>(woman);
  woman->aniPlayer->CongratulateHighAction();
  // The sign of mSpeed is the direction in which she moves, so a negative value means the way
  // back.
  game.WaitUntil("her to turn back", [&] { return animator->GetFloat("mSpeed") < 0; });
  game.Shot("figure-carrying");
  EXPECT_TRUE(animator->IsIn("baseAction"));
  woman->aniPlayer->PauseAnimation();
  EXPECT_TRUE(woman->aniPlayer->IsAnimPause());
  // Resuming must give back -1, the direction from before the pause, and not the 1 passed in here.
  woman->aniPlayer->PauseAnimation(1);
  EXPECT_EQ(animator->GetFloat("mSpeed"), -1);

  // Looked up before the kill, so the same node is followed even if it leaves her hierarchy as it
  // falls.
  const auto apple = woman->FindNode("HeadMount")->FindDeep("Zone");
  woman->m_life = 1;
  woman->Killed(0, 0, 1);
  game.WaitUntil("the apple to fall", [&] { return apple->Position().y < 1; }, 3);
}

TEST_F(Figures, ZombiesWalkOnAfterAShotAttackAndStayDead) {
  Enter(46);
  const auto zombies = TargetManager::Instance()->foundRealTarget(0);
  // The last zombie is killed at once to serve as the corpse that must not move, the second is
  // shot, and the first has to walk on and attack.
  const auto first = zombies.front(), last = zombies.back();
  last->m_life = 1;
  last->Killed(0, 0, 1);
  const engine::Vec3 grave = last->getWorldPos();

  game.RunSeconds(5);
  game.Shot("zombies-walking");
  bot.ShootAt(zombies.at(1));
  game.WaitUntil("a zombie to die", [&] { return zombies.at(1)->IsDead(); });
  game.RunSeconds(0.5f);
  game.Shot("zombies-dying");
  ASSERT_TRUE(bot.WaitUntilReady());

  const engine::Vec3 before = first->getWorldPos();
  game.RunSeconds(1);
  // About 2 units in one second is the normal walk, so the shot at its neighbour has neither
  // stopped nor slowed it.
  EXPECT_NEAR(glm::distance(before, first->getWorldPos()), 2, 0.1f);
  const auto clips = first->FindNode("Figure")->Get<engine::ClipPlayer>();
  game.WaitUntil("an attack", [&] { return clips->IsPlaying("Attack_1"); }, 60);
  game.RunSeconds(0.4f);
  game.Shot("zombies-attacking");
  EXPECT_LT(first->getWorldPos().z, 18);
  // Compared exactly, so even a slight drift of the corpse during the whole test fails.
  EXPECT_EQ(last->getWorldPos(), grave);
}

TEST_F(Figures, TheStuffedZombieLosesAnArmAndThenBursts) {
  Enter(37);
  const auto dummy = TargetManager::Instance()->foundRealTarget(0).back();
  const auto arm = dummy->FindNode("ArmL");
  game.Shot("dummy-whole");
  // Aims 0.6 below the node's own origin, measured in the arm's space, so the point stays on the
  // arm however the dummy is turned.
  bot.ShootAt(arm->PointToWorld({0, -0.6f, 0}));
  game.WaitUntil("the arm to go", [&] { return !arm->IsActive(); });
  game.Shot("dummy-maimed");

  // Searches the scenes anew at each call and keeps no reference, so it turns false once the
  // effect has gone.
  const auto boards = [] { return static_cast<bool>(engine::Scenes::FindFirst<WoodBreakEffectController>()); };
  bot.ShootAt(dummy);
  game.WaitUntil("the boards", boards);
  game.RunSeconds(0.3f);
  game.Shot("dummy-bursting");
  game.WaitUntil("the boards to go", [&] { return !boards(); }, 2);
}

}  // namespace
