/*
 * Checks what a press, a drag and a release do with the rifle, shotgun, pistol and machine gun,
 * and what each shot then records. The tests enter a level through Begin, which waits for the
 * weapon and collects the plates, then aim through the bot or by raw touches. Plates are moved to
 * chosen places where a test needs a known geometry. Results are read from the battle's player:
 * the recorded shots, the bullets spent and the hits of the current shot. Options and table rows
 * take effect on entering a level, so they are changed before Begin.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/battle/aiming/aim_controller.h"
#include "game/battle/aiming/crosshairs_monitor.h"
#include "game/battle/records/player_info.h"
#include "game/battle/records/shoot_data.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/view/shoot_view.h"
#include "game/battle/weapons/arm_controller.h"
#include "game/battle/wind/wind_manager.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/targets/model/target_manager.h"
#include "tests/support/edited_row.h"
#include "tests/support/playthrough.h"
#include "tools/playtest/battle.h"
#include "tools/playtest/bot/bot.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using namespace playtest;

class Shooting : public Playthrough {
 protected:
  // May be called again in the same test: it enters the level anew and replaces the plates, so
  // references from the earlier battle must not be used after it.
  void Begin(int level, const std::vector<int>& items = {}) {
    EnterLevel(game, level, items);
    ASSERT_TRUE(bot.WaitUntilReady());
    plates = TargetManager::Instance()->foundRealTarget(0);
  }
  /// No level hands it out, so level 1 is made to.
  void BeginWithMachineGun() {
    // The game is booted first because the save and the tables are edited next; Begin comes last,
    // so that level 1 starts with those edits.
    game.Boot();
    corvane::Player::Instance().SetWeaponInUse(UIManager::machineGunId);
    Edit(Tables().GetLevelByID(1)).fittedWeapon = static_cast<int>(GlobalTypes::WeaponType::Machinegun);
    Edit(Tables().GetChallengeDataByID(1)).ConstraintValue = 60;
    Begin(1);
  }
  Vec3 Centre(int plate) const { return plates.at(plate)->transCenter->Position(); }
  // Moves the plate by the gap between its centre and the point. Setting its position outright
  // would be off wherever the centre is not the plate's origin.
  void PutCentre(int plate, Vec3 point) {
    plates.at(plate)->m_trans->Translate(point - Centre(plate), engine::Space::World);
  }
  /// On the line from the eye through the middle of a plate.
  Vec3 Behind(int plate, float times) const {
    return glm::mix(Bot::Weapon()->eyeCamera->Object().Position(), Centre(plate), times);
  }
  // Counts recorded shots, not bullets: a pistol volley of six bullets is one.
  static size_t Shots() { return BattlePlayer().roundRecorder.roundShootResult.size(); }
  // Brings the angle into the range around 0, so a slight turn to the other side reads as -1 and
  // not as 359.
  static float Yaw() { return engine::DeltaAngle(0, Bot::Weapon()->Object().LocalEuler().y); }

  Bot bot{game};
  TargetManager::Targets plates;
};

TEST_F(Shooting, AnEarlyReleaseAndTheCancelAreaCostNoBullet) {
  Begin(1);
  const float wideView = Bot::Weapon()->eyeCamera->fieldOfView;
  // A tap lets go before the weapon is up, so it must sink back to idle without firing.
  game.TapAt(game.At(0.5f, 0.4f));
  game.RunSeconds(1);
  EXPECT_EQ(Bot::Weapon()->Status(), Shoot_Status::Idle);

  ASSERT_TRUE(bot.AimAt(Centre(1)));
  // A narrower field of view shows that the scope is up, so the cancel below really has something
  // to undo.
  EXPECT_LT(Bot::Weapon()->eyeCamera->fieldOfView, wideView);
  bot.Cancel();
  ASSERT_TRUE(bot.WaitUntilReady());
  EXPECT_EQ(Bot::Weapon()->eyeCamera->fieldOfView, wideView);
  EXPECT_TRUE(Bot::Weapon()->gunCamera->IsEnabled());
  EXPECT_EQ(Shots(), 0u);
  EXPECT_EQ(BattlePlayer().CurArrow(), 0);

  // The counterpart to the checks above: a real shot does cost one bullet, so the zeros were not
  // due to a counter that never moves.
  ASSERT_TRUE(bot.ShootAt(plates[0]));
  bot.WaitUntilReady();
  EXPECT_EQ(BattlePlayer().CurArrow(), 1);
}

// The back key opens the pause menu over a finger that is still down; lifting it behind the menu must cost nothing,
// and the weapon must be down when the battle goes on.
TEST_F(Shooting, AFingerLiftedBehindThePauseMenuFiresNothing) {
  // Held for 0 seconds, the rifle is still being drawn when the pause comes; after a second both
  // weapons are aiming. The status is asserted before the pause, so a change in the weapons'
  // timing shows up there.
  const struct {
    std::string_view weapon;
    int level;
    float heldSeconds;
    Shoot_Status whenPaused;
  } cases[] = {{"rifle with its scope up", 1, 1, Shoot_Status::Aiming},
               {"rifle still coming up", 1, 0, Shoot_Status::Drawing},
               {"shotgun at the ready", 4, 1, Shoot_Status::Aiming}};
  for (const auto& c : cases) {
    Begin(c.level);
    const Shooter& weapon = *Bot::Weapon();
    const float wideView = weapon.eyeCamera->fieldOfView;
    game.Press(game.At(0.5f, 0.6f));
    game.RunSeconds(c.heldSeconds);
    ASSERT_EQ(weapon.Status(), c.whenPaused) << c.weapon;
    game.PressEscape();
    ASSERT_TRUE(BattleView().IsPaused()) << c.weapon;
    // Long enough for a weapon on its way up to have come up.
    game.RunSeconds(1);
    // The finger is lifted while the menu is open, and the battle must not take it for the release
    // that fires.
    game.Release();
    game.RunSeconds(1);
    EXPECT_EQ(Shots(), 0u) << c.weapon;
    EXPECT_EQ(BattlePlayer().CurArrow(), 0) << c.weapon;

    game.Tap("Resume");
    game.WaitUntil("the battle to go on", [] { return !BattleView().IsPaused(); });
    EXPECT_EQ(weapon.Status(), Shoot_Status::Idle) << c.weapon;
    EXPECT_FALSE(BattleDataSource::Instance().ScopeActive()) << c.weapon;
    EXPECT_EQ(weapon.eyeCamera->fieldOfView, wideView) << c.weapon;
    EXPECT_TRUE(weapon.gunCamera->IsEnabled()) << c.weapon;
    // One shot brings the count to exactly 1, which shows both that the weapon still works and
    // that no held shot went off on resuming.
    EXPECT_TRUE(bot.ShootSkyOnce()) << c.weapon;
    EXPECT_EQ(Shots(), 1u) << c.weapon;
  }
}

TEST_F(Shooting, TheAimTurnsWhileTheFingerIsOffCentreAndStopsWhenItReturns) {
  Begin(1);
  const Vec2 start = game.At(0.5f, 0.4f);
  game.Press(start);
  game.RunSeconds(1);
  // The finger stays 100 to the right of where it went down, and the aim goes on turning for as
  // long as it is held there.
  game.MoveTo(start + Vec2(100, 0));
  game.RunSeconds(0.25f);
  const float turned = Yaw();
  EXPECT_GT(turned, 0.5f);
  // Back near the start but not quite on it: a small offset must count as centred. In the next
  // quarter second the aim may drift by a twentieth of the turn, so 0.1 degrees after a turn of 2.
  game.MoveTo(start + Vec2(10, 0));
  game.RunSeconds(0.25f);
  EXPECT_NEAR(Yaw(), turned, turned / 20);
}

TEST_F(Shooting, TheJoystickVariantCanWinToo) {
  game.options.featuresOff = {corvane::ContrastTest::isOriginalInput};
  Begin(2);
  // Makes sure the option took hold; otherwise the test would win with the ordinary input and
  // prove nothing.
  ASSERT_FALSE(corvane::ContrastTest::IsOriginalInput());
  bot.PlayToWin();
  EXPECT_GE(BattlePlayer().CurScore(), 34);
}

TEST_F(Shooting, WindCarriesAShotInProportionAndCanBeAllowedFor) {
  game.Boot();
  corvane::LevelDefine& level = Edit(Tables().GetLevelByID(1));
  // Equal limits leave the game no range to choose the wind from.
  level.windMin = level.windMax = 8;
  Begin(1);
  const Vec3 middle = Centre(0);
  const float wind = WindManager::Instance().realWind().x;
  ASSERT_GT(std::abs(wind), 0.01f);
  // The first shot goes straight at the plate, so that the whole drift shows in where it lands.
  bot.allowsForWind = false;
  ASSERT_TRUE(bot.AimAt(middle));
  // Taken while the weapon is still on its aim, before firing can move it.
  const engine::Ray sight = Bot::Weapon()->SightLine();
  bot.Fire();
  // The length of the direction serves as the bullet's speed, so distance over length is the time
  // of flight. A wind of 2, a length of 100 and a distance of 20 would give 2 / 100 * 20 = 0.4.
  const float drift = wind / glm::length(sight.direction) * glm::distance(sight.origin, middle);
  EXPECT_NEAR(BattlePlayer().CurShoot()->fireDestPos.x - middle.x, drift, 0.03f);

  bot.allowsForWind = true;
  const Vec3 next = Centre(1);
  ASSERT_TRUE(bot.ShootAt(next));
  EXPECT_NEAR(BattlePlayer().CurShoot()->fireDestPos.x, next.x, 0.05f);
}

TEST_F(Shooting, AShotPassesThroughGlassAndStopsInThePlateBehindIt) {
  Begin(2);
  constexpr int kThird = 0, kGlass = 1, kSolid = 2;
  // Puts the other two plates in line behind the glass, at 1.2 and 1.4 times its distance from the
  // eye, so one bullet could meet all three.
  PutCentre(kSolid, Behind(kGlass, 1.2f));
  PutCentre(kThird, Behind(kGlass, 1.4f));
  ASSERT_TRUE(bot.ShootAt(Centre(kGlass)));
  const auto shot = BattlePlayer().CurShoot();
  // Two hits, the glass and the solid plate: the bullet goes through the first, stops in the
  // second and never reaches the third.
  ASSERT_EQ(shot->listResults.size(), 2u);
  EXPECT_EQ(shot->listResults[0]->targetObject, plates[kGlass]);
  EXPECT_LT(shot->listResults[0]->hitTime, shot->listResults[1]->hitTime);
  bot.WaitUntilReady();
  EXPECT_TRUE(plates[kSolid]->IsDead());
  EXPECT_FALSE(plates[kThird]->IsDead());
}

TEST_F(Shooting, OneShotgunShotFellsTwoClaysButNoneOutsideItsRing) {
  Begin(4);
  ASSERT_EQ(plates.size(), 2u);
  // The second clay comes later than the first, and a clay whose collider is not running yet could
  // not be hit.
  game.WaitUntil("the second clay", [&] { return plates[1]->targetCtrl->colliders[0].collider->IsRunning(); });
  game.RunSeconds(1);
  // Stops the clays' flight, as it would carry them away from where PutCentre sets them.
  TargetManager::Instance()->PauseRoundAnim(0);
  const Vec3 sky = Bot::Weapon()->Object().PointToWorld({0, 3, 18});
  // Aims first and places the clays just before firing, half the gap to each side of the aim. At 6
  // they are 3 off and outside the ring; at 1.6 they are 0.8 off and both are hit.
  const auto shootBetweenClays = [&](float apart) {
    Expect(bot.AimAt(sky), "the aim to reach the sky");
    PutCentre(0, sky + Vec3(apart / 2, 0, 0));
    PutCentre(1, sky - Vec3(apart / 2, 0, 0));
    bot.Fire();
    return BattlePlayer().CurShoot()->listResults.size();
  };
  EXPECT_EQ(shootBetweenClays(6), 0u);
  EXPECT_EQ(shootBetweenClays(1.6f), 2u);
  game.WaitUntil("both to fall", [&] { return plates[0]->IsDead() && plates[1]->IsDead(); }, 1);
}

TEST_F(Shooting, OneReleaseOfThePistolFiresItsVolleyAheadEvenIntoTheSky) {
  constexpr int kPistolItem = 8;
  Begin(2, {kPistolItem});
  game.WaitUntil("the pistol", [] { return BattlePlayer().Weapon()->id == 50; });
  game.RunSeconds(2);
  // Takes away what stands behind the range, so that the bullets have nothing but sky ahead.
  Bot::Weapon()->Object().Parent()->Child("Backstop")->SetActive(false);
  const Vec3 sky(0, 100, 400);
  ASSERT_TRUE(bot.AimAt(sky));
  game.Shot("pistol");
  bot.Fire();
  // A reference, so the wait below sees the bullets that are added after the release.
  const auto& volley = BattlePlayer().curShootDataDict;
  game.WaitUntil("six bullets", [&] { return volley.size() == 6; }, 1);
  for (const auto& [index, bullet] : volley) {
    // Measures how far each bullet strays from the line to the aim point. The first must be nearly
    // exact, while the others may scatter by up to 1.5 degrees.
    const float off = engine::Angle(bullet->fireDestPos - bullet->firePos, sky - bullet->firePos);
    EXPECT_LT(off, index == 0 ? 0.1f : 1.5f) << index;
  }
  EXPECT_NE(volley.at(1)->fireDestPos, volley.at(2)->fireDestPos);
  EXPECT_EQ(Shots(), 1u);
}

TEST_F(Shooting, HoldingTheMachineGunFiresBursts) {
  BeginWithMachineGun();
  // Moves the plates 20 aside, so that no hit can end the battle while the bursts are being timed.
  for (const auto& plate : plates) plate->m_trans->Translate({20, 0, 0}, engine::Space::World);
  const ArmController& gun = *Bot::Weapon()->armCtrl;
  EXPECT_TRUE(Bot::Weapon()->crossHairMonitor->IsRunning());

  game.Press(game.At(0.5f, 0.4f));
  std::vector<float> gaps;
  game.WaitUntil("a bullet", [] { return Shots() > 0; }, 1);
  // Collects enough gaps for two whole bursts, each with its closing pause.
  while (std::ssize(gaps) < 2 * gun.bulletsInOneShoot) {
    const size_t fired = Shots();
    // The limit of 60 frames keeps a gun that has stopped firing from holding the loop forever;
    // its gap then fails the check below.
    int frames = 0;
    for (; Shots() == fired && frames < 60; ++frames) game.RunFrames();
    gaps.push_back(frames * Session::kFrameSeconds);
  }
  game.Shot("machine-gun");
  for (int i = 0; i < std::ssize(gaps); ++i) {
    // The gap after a burst's last bullet is the long one. With 3 bullets to a burst, the gaps at
    // indexes 2 and 5 would be the pauses and the rest the short delay.
    const bool endsBurst = (i + 1) % gun.bulletsInOneShoot == 0;
    EXPECT_NEAR(gaps[i], endsBurst ? gun.shootingDelay : gun.oneBulletShootDelay, 0.04f) << i;
  }
  game.Release();
  // A short grace after the release, so that a bullet already under way is counted before the gun
  // must be silent.
  game.RunSeconds(0.2f);
  const size_t fired = Shots();
  game.RunSeconds(1);
  EXPECT_EQ(Shots(), fired);
}

TEST_F(Shooting, TheMachineGunCanWin) {
  BeginWithMachineGun();
  bot.PlayToWin();
  for (const auto& plate : plates) EXPECT_TRUE(plate->IsDead());
  WaitForResult(game);
}

}  // namespace
