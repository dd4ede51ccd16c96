/*
 * Drives levels with flocks of ducks or crows through a bot and judges them by the flock's own
 * controllers. Enter comes first in each test: it starts the battle and fills flock, and the crow
 * tests also need the roost it finds. After that the tests let game time run, shoot or pause, and
 * compare positions, perch counts and animator states from before and after.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/message/bus.h"
#include "game/battle/view/shoot_view.h"
#include "game/core/local_data/player_proxy.h"
#include "game/targets/animals/effect_handle_script.h"
#include "game/targets/birds/bird_animator_controller.h"
#include "game/targets/birds/landing_spot.h"
#include "game/targets/birds/landing_spot_controller.h"
#include "game/targets/birds/level_flock_controller.h"
#include "game/targets/model/target_object.h"
#include "tests/support/playthrough.h"
#include "tools/playtest/battle.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/lobby.h"

namespace {

using namespace playtest;
using engine::Ref;
using engine::Vec3;

constexpr int kDuckHunt = 10002, kCrowHunt = 10003;

class Birds : public Playthrough {
 protected:
  // Returns void because ASSERT_TRUE can be used only in such a function.
  void Enter(int level) {
    game.Boot();
    PassLevelsUpTo(2, Qel::Data::ShootPhase::Gold);  // A near miss alerts nothing for a beginner.
    EnterLevel(game, level);
    ASSERT_TRUE(bot.WaitUntilReady());
    flock = BattleView().transTarget->Get<LevelFlockController>();
    // If several hosts have landOnStart set, the last one becomes the roost; if none has, roost
    // stays null.
    for (const auto& host : flock->Object().GetAllInChildren<LandingSpotController>()) {
      if (host->landOnStart) roost = host;
    }
  }
  int PerchedOnRoost() const {
    return std::ranges::count_if(roost->spotList, [](const auto& spot) { return spot->IsPerched(); });
  }
  static bool Shows(const BirdAnimatorController& bird, std::string_view state) {
    return bird.Object().GetInChildren<engine::Animator>()->IsIn(state);
  }

  Bot bot{game};
  Ref<LevelFlockController> flock;
  Ref<LandingSpotController> roost;
};

TEST_F(Birds, CrossTheClearingInGroupsAndHangStillInAPause) {
  Enter(kDuckHunt);
  ASSERT_EQ(flock->activeChildren(), 6);
  // Integer division puts roamers 0 to 2 in group 0 and 3 to 5 in group 1.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(flock->roamers[i]->groupIndex, i / 3);

  const auto duck = flock->roamers[0];
  // The box starts as a single point at the duck, so its edges come only from places where the
  // duck has been.
  engine::Bounds flown{duck->Object().Position(), duck->Object().Position()};
  for (int second = 0; second < 40; ++second) {
    game.RunSeconds(1);
    flown.Include(duck->Object().Position());
    // Takes pictures at seconds 3, 13, 23 and 33.
    if (second % 10 == 3) game.Shot("ducks-" + std::to_string(second));
  }
  // Sampled once a second, the duck must pass both x = -4 and x = 4, stay within a width of 50 and
  // never be seen at or below 2.5.
  EXPECT_LT(flown.min.x, -4);
  EXPECT_GT(flown.max.x, 4);
  EXPECT_LT(flown.Size().x, 50);
  EXPECT_GT(flown.min.y, 2.5f);

  engine::Bus::Broadcast("Pause");
  const Vec3 held = duck->Object().Position();
  game.RunSeconds(1);
  EXPECT_EQ(duck->Object().Position(), held);
  engine::Bus::Broadcast("Play");
  game.RunSeconds(1);
  // Moving by more than 2 in a second shows that the flight goes on, and the animator's speed
  // shows that the wings do too.
  EXPECT_GT(glm::distance(duck->Object().Position(), held), 2);
  EXPECT_GT(duck->Object().GetInChildren<engine::Animator>()->speed, 0.5f);
}

TEST_F(Birds, ScatterAtANearMissAndComeBackToPerch) {
  Enter(kCrowHunt);
  EXPECT_EQ(PerchedOnRoost(), 3);
  for (const auto& bird : flock->roamers) {
    EXPECT_TRUE(bird->Object().IsActive() && !bird->targetObj->IsDead()) << "those without a perch fly";
  }
  const auto crow = roost->spotList[0]->Bird();
  // The y of the up vector is the cosine of the tilt, so 0.99 allows about 8 degrees from upright.
  EXPECT_GT(crow->Object().Up().y, 0.99f);
  game.Shot("crows-perched");

  // Aims three units above the roost so that the birds are scared and not hit.
  ASSERT_TRUE(bot.ShootAt(roost->Object().Position() + engine::kUp * 3.0f));
  game.WaitUntil("the scare", [&] { return PerchedOnRoost() == 0; });
  // Read once the roost is empty, so the distance below measures one second of flight.
  const Vec3 seat = crow->Object().Position();
  game.RunSeconds(1);
  EXPECT_GT(glm::distance(crow->Object().Position(), seat), 1);
  game.Shot("crows-scattered");

  // With room for one bird, the count must still be exactly 1 six seconds after the landing.
  roost->landMaxCount = 1;
  game.WaitUntil("a landing", [&] { return PerchedOnRoost() == 1; }, 30);
  // Using the result unchecked relies on the wait above having seen a perched bird.
  const auto spot = *std::ranges::find_if(roost->spotList, [](const auto& perch) { return perch->IsPerched(); });
  const auto visitor = spot->Bird();
  game.RunSeconds(6);
  EXPECT_EQ(PerchedOnRoost(), 1);
  EXPECT_TRUE(Shows(*visitor, "Idle.Idle1") || Shows(*visitor, "Idle.Idle2"));
  ASSERT_TRUE(bot.AimAt(visitor->Object().Position()));
  game.Shot("crows-back");
  game.WaitUntil("its departure", [&] { return visitor->IsMove(); }, 5);
}

TEST_F(Birds, FallWhenShotAndThenDisappear) {
  Enter(kCrowHunt);
  const auto crow = roost->spotList[0]->Bird();
  const int before = flock->activeChildren();
  ASSERT_TRUE(bot.ShootAt(crow->targetObj));
  game.WaitUntil("the kill", [&] { return crow->IsDead(); });
  game.RunSeconds(0.5f);
  game.Shot("crow-falling");
  EXPECT_EQ(flock->activeChildren(), before - 1);
  // A killed bird must give up its spot, or the spot would go on counting as taken.
  EXPECT_FALSE(roost->spotList[0]->IsLandBird());

  game.WaitUntil("its landing", [&] { return crow->Get<EffectHandleScript>()->isCollision(); }, 8);
  EXPECT_LT(crow->targetObj->transCenter->Position().y, 1.5f);
  game.WaitUntil("its removal", [&] { return !crow->Object().IsActive(); }, 8);
}

// Leaves right after the kill, so that whatever the fall has scheduled comes due when the battle
// is already over.
TEST_F(Birds, ShotAsTheBattleEndsLeaveNothingBehind) {
  Enter(kCrowHunt);
  const auto crow = roost->spotList[0]->Bird();
  ASSERT_TRUE(bot.ShootAt(crow->targetObj));
  game.WaitUntil("the kill", [&] { return crow->IsDead(); });
  ReturnFromBattle(game, kCrowHunt, Qel::Data::ShootPhase::Gold);
  game.RunSeconds(6);  // Its fall and its removal would have come by now.
}

}  // namespace
