/*
 * Plays the first animal hunt and checks how the herd patrols, takes alarm, flees, charges and
 * dies. The fixture boots the game, passes the earlier levels, enters the hunt and collects the
 * animals' behaviours, which the tests then address by index. Random reactions are made certain by
 * giving them a single weight, and wounds are mostly dealt by a hand-made hit instead of an aimed
 * shot. After that the tests run the game and read positions, animator states, the region a body
 * lies on or the result of the hunt.
 */
#include "engine/animation/animator.h"
#include "engine/message/bus.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigid_body.h"
#include "game/battle/records/shoot_data.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/targets/animals/effect_handle_script.h"
#include "game/targets/animals/normal_animator_controller.h"
#include "game/targets/animals/normal_behavior.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/ui/framework/ui_base_controller.h"
#include "tests/support/playthrough.h"
#include "tools/playtest/battle.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/lobby.h"

namespace {

using namespace playtest;
using engine::Ref;
using engine::Vec3;
using Qel::Data::PlayerProxy;
using Qel::Data::ShootPhase;

/// The first hunt, ready for the first shot.
class GroundAnimals : public Playthrough {
 protected:
  // The order matters: the game is booted before progress is recorded, progress is recorded before
  // the level is entered, and the targets are read once the level is ready.
  void SetUp() override {
    game.Boot();
    PassLevelsUpTo(2, ShootPhase::Gold);  // A near miss alerts nothing for a beginner.
    EnterLevel(game, GlobalDataSource::kFirstAnimalLevel);
    ASSERT_TRUE(bot.WaitUntilReady());
    for (const auto& target : TargetManager::Instance()->GetAllTargets()) {
      // Targets without a normalBehavior are not animals of the herd and are passed over.
      if (target->normalBehavior) herd.push_back(target->normalBehavior);
    }
    // The tests index the herd up to herd[2] without a check of their own.
    ASSERT_GE(herd.size(), 3u);
  }

  // Hands the target a hit at its own centre without firing, so neither aim nor spread plays a
  // part and the damage is exact: 1 wounds, and the animal's full Life() kills.
  static void Strike(NormalBehavior& animal, int damage) {
    const auto hit = std::make_shared<ShootResult>();
    hit->hitScore = 1;
    hit->hitRealPos = animal.targetObject->transCenter->Position();
    hit->hitNormal = engine::kForward;
    animal.targetObject->MultiOnCollider(std::make_shared<ShootData>(), hit, 0, damage);
  }
  // Leaves one reaction in the weights, so the draw that follows a hit can only give that one, and
  // then wounds by a single point. The weights stay set after the call.
  static void Provoke(NormalBehavior& animal, BehaviorType reaction) {
    animal.SetHitWeight({{static_cast<int>(reaction), 1}});
    Strike(animal, 1);
  }
  // Measures the straight line from start to end, not the path walked, and lets the game run
  // meanwhile. An animal that turns back scores less than it walked.
  float WayGoneIn(NormalBehavior& animal, float seconds) {
    const Vec3 from = animal.Object().Position();
    game.RunSeconds(seconds);
    return glm::distance(from, animal.Object().Position());
  }
  // More than 5 still to go means that a fresh leg has begun, long enough for a measurement of
  // about a second not to run into its end.
  void WaitUntilWalking(NormalBehavior& animal) {
    game.WaitUntil("a walk", [&] { return animal.navMeshAgent->RemainingDistance() > 5; }, 40);
  }
  void ExpectFailure(FailReason reason, std::string_view picture) {
    game.WaitUntil("the hunt's end", ShowsResult, 60);
    EXPECT_EQ(BattleDataSource::Instance().failReason, reason);
    EXPECT_EQ(PlayerProxy::Instance().shootParam.phase, ShootPhase::Fail);
    game.RunSeconds(1);
    game.Shot(picture);
  }

  Bot bot{game};
  std::vector<Ref<NormalBehavior>> herd;
};

TEST_F(GroundAnimals, PatrolAndStandStillForAnAlertOrAPause) {
  NormalBehavior& animal = *herd[0];
  WaitUntilWalking(animal);
  EXPECT_GT(WayGoneIn(animal, 1), 0.3f);
  game.Shot("hunt-patrol");

  engine::Bus::Broadcast("Pause");
  // Exactly zero, because a paused animal must not even slide on.
  EXPECT_EQ(WayGoneIn(animal, 1), 0);
  engine::Bus::Broadcast("Play");
  EXPECT_GT(WayGoneIn(animal, 0.5f), 0.1f);

  // A point 1.9 above the centre lets the shot pass over the animal, which is alarmed but not hit.
  ASSERT_TRUE(bot.ShootAt(animal.targetObject->transCenter->Position() + engine::kUp * 1.9f));
  game.WaitUntil("the alert", [&] { return animal.animatorController->aniState() == AniState::Alert; });
  EXPECT_EQ(WayGoneIn(animal, 1), 0);
  game.Shot("hunt-alert");
  // After the alert the whole round has to come again: a walk, a rest and another walk.
  WaitUntilWalking(animal);
  game.WaitUntil("a rest", [&] { return animal.animatorController->aniState() == AniState::Normal; }, 40);
  WaitUntilWalking(animal);
}

TEST_F(GroundAnimals, AreShotAndTheHuntIsWon) {
  // With Escape as the only reaction no wounded animal can charge, which could otherwise end the
  // hunt with the player's death.
  for (const auto& animal : herd) animal->SetHitWeight({{static_cast<int>(BehaviorType::Escape), 1}});
  bot.pictures = "hunt";
  bot.PlayToWin();
  WaitForResult(game);
  EXPECT_EQ(PlayerProxy::Instance().shootParam.phase, ShootPhase::Crown);
}

TEST_F(GroundAnimals, FleeWhenWoundedAndEitherReturnOrLoseTheHunt) {
  NormalBehavior& animal = *herd[0];
  const auto isDoing = [&](BehaviorType type) { return animal.animatorController->behaviorType() == type; };
  // The return weight settles whether a fleeing animal comes back: 100 here makes it return, and 0
  // further down keeps the others away.
  animal.SetReturnWeight(100);
  const Vec3 start = animal.Object().Position();
  Provoke(animal, BehaviorType::Escape);
  game.RunSeconds(2);
  game.Shot("hunt-fleeing");
  EXPECT_TRUE(isDoing(BehaviorType::Escape));
  game.WaitUntil("its return", [&] { return isDoing(BehaviorType::Normal); }, 40);
  // Returning means that normal behaviour is taken up again, not that the animal is back in its
  // place: it is still more than 45 from where it stood.
  EXPECT_GT(glm::distance(start, animal.Object().Position()), 45);
  EXPECT_FALSE(animal.IsDead());

  for (const auto& other : {herd[1], herd[2]}) {
    other->SetReturnWeight(0);
    Provoke(*other, BehaviorType::Escape);
  }
  // The hunt is lost although herd[0] has come back and is alive.
  ExpectFailure(FailReason::TargetEscaped, "hunt-escaped");
}

TEST_F(GroundAnimals, ChargeOneAtATimeAndStrikeThePlayer) {
  const Vec3 bearing = herd[0]->Object().Position();
  Provoke(*herd[0], BehaviorType::Attack);
  // The pause makes herd[0] the first to charge and so the one held in attackingTarget. The second
  // animal then flees, although its weights name nothing but an attack.
  game.RunSeconds(0.2f);
  Provoke(*herd[1], BehaviorType::Attack);
  game.RunSeconds(1);
  EXPECT_EQ(NormalAnimatorController::attackingTarget, herd[0]->animatorController);
  EXPECT_EQ(herd[1]->animatorController->behaviorType(), BehaviorType::Escape);
  game.WaitUntil("the attack", [&] { return herd[0]->animatorController->aniState() == AniState::Attack; }, 20);
  // The length of the position is the distance from the world's origin, towards which the animal
  // charges. The angle to its first bearing is measured from there too.
  EXPECT_LT(glm::length(herd[0]->Object().Position()), 15);
  EXPECT_LT(engine::Angle(herd[0]->Object().Position(), bearing), 5) << "it comes straight over the open ground";
  game.RunSeconds(0.3f);
  game.Shot("hunt-attack");
  ExpectFailure(FailReason::Death, "hunt-struck");
}

TEST_F(GroundAnimals, AreMarkedAsADangerOnlyWhileTheyLive) {
  // The arrow is found before any animal charges, so it is present from the start and is merely
  // switched on and off.
  const auto marker =
      Ludra::UIBaseController::Instance()->GetLayerTransform(Ludra::UILayer::Overlay)->FindDeep("DangerArrow(Clone)");
  ASSERT_TRUE(marker);
  // Puts the animal well to the right, at x 45, so that the arrow has to show at a positive x.
  herd[0]->navMeshAgent->Warp({45, 0, 30});
  Provoke(*herd[0], BehaviorType::Attack);
  game.RunSeconds(1);
  EXPECT_TRUE(marker->IsActive());
  EXPECT_GT(marker->LocalPosition().x, 0);
  Strike(*herd[0], herd[0]->targetObject->Life());
  game.RunFrames(2);
  EXPECT_FALSE(marker->IsActive());
}

TEST_F(GroundAnimals, FallLimpAndSinkEvenWhenKilledJustAfterAWound) {
  NormalBehavior& animal = *herd[0];
  const auto torso = animal.ragdoll->BodyOf(0);
  // Taken before the first hit, as the measure for the fallen body: at a standing height of 1 the
  // torso has to end below 0.75.
  const float standing = torso->Object().Position().y;
  Strike(animal, 1);
  game.RunSeconds(0.3f);
  Strike(animal, animal.targetObject->Life());
  game.RunSeconds(0.4f);
  // The kill comes only 0.3 seconds after the wound. The wound's flag must be cleared by it and
  // the torso left to physics, or the body would not fall limp.
  EXPECT_FALSE(animal.beginRagdollHit);
  EXPECT_TRUE(torso->IsDynamic());
  game.RunSeconds(3);
  game.Shot("hunt-fallen");
  EXPECT_LT(torso->Object().Position().y, standing * 0.75f);
  EXPECT_EQ(animal.effectHandleScript->onRegion, OnRegion::Ground);
  // A body that has sunk is switched off, which is what the wait looks for.
  game.WaitUntil("the body to sink", [&] { return !animal.Object().IsActive(); }, 5);
}

TEST_F(GroundAnimals, RaiseDustOnLandAndASplashInThePond) {
  const Vec3 pond{24, 0, 62};
  ASSERT_TRUE(herd[1]->navMeshAgent->Warp(pond));
  // Both animals are killed in the same way, so the region found can differ only by the place
  // where they fall.
  for (const auto& [animal, region] : {std::pair{herd[1], OnRegion::Water}, std::pair{herd[0], OnRegion::Ground}}) {
    // Turns the view towards the animal for the picture; the strike itself needs no aim.
    bot.AimAt(animal->targetObject->transCenter->Position());
    Strike(*animal, animal->targetObject->Life());
    game.WaitUntil("the body to land", [&] { return animal->effectHandleScript->onRegion == region; }, 4);
    game.RunSeconds(0.25f);
    game.Shot(region == OnRegion::Water ? "hunt-splash" : "hunt-dust");
  }
}

TEST_F(GroundAnimals, FindThePondUnderThemOnceTheyAreInIt) {
  NormalBehavior& animal = *herd[1];
  game.RunFrames(2);
  ASSERT_NE(animal.onRegion(), OnRegion::Water);
  ASSERT_TRUE(animal.navMeshAgent->Warp({24, 0, 62}));
  // The region is read again only after two more frames, which give the animal time to notice its
  // new place.
  game.RunFrames(2);
  EXPECT_EQ(animal.onRegion(), OnRegion::Water);
}

TEST_F(GroundAnimals, WithoutARagdollAreHitAndKilledByTheirAnimator) {
  NormalBehavior& animal = *herd[0];
  // Without a ragdoll the death has to be played by the animator.
  animal.ragdoll = nullptr;
  Provoke(animal, BehaviorType::Escape);
  // The animal must be at a full run before it is killed, since the death expected below is the
  // one for running.
  game.WaitUntil("its flight", [&] { return animal.IsMoving() && animal.animatorController->moveSpeed() == 1; }, 3);
  game.RunSeconds(1);
  Strike(animal, animal.targetObject->Life());
  game.WaitUntil("the running death", [&] { return animal.animatorController->animator->IsIn("Death01"); }, 2);
  game.WaitUntil("the body to sink", [&] { return !animal.Object().IsActive(); }, 6);
}

TEST_F(GroundAnimals, KeepAGaitTakenUpInSlowMotion) {
  NormalBehavior& animal = *herd[0];
  WaitUntilWalking(animal);
  const float walking = animal.navMeshAgent->speed;
  animal.SetWholeSpeed(0.5f);
  // The flight begins while the speed is halved. If its full speed were 8, the agent would hold 4
  // now and must have 8 after the reset.
  animal.EscapeBehavior();
  game.RunSeconds(1);
  const float slowed = animal.navMeshAgent->speed;
  animal.ResetWholeSpeed();
  EXPECT_FLOAT_EQ(animal.navMeshAgent->speed, slowed * 2);
  // Rules out that the reset brought back the walk from before the slow motion, since fleeing is
  // more than twice as fast.
  EXPECT_GT(animal.navMeshAgent->speed, walking * 2);
}

}  // namespace
