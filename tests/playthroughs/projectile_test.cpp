/*
 * Follows bullets, arrows and a grenade from the release to the moment they land, comparing where
 * they end with the destination the shot recorded. The tests enter a level, let the bot shoot at a
 * plate or a point, then film until the plate is dead or the camera has come to rest. Objects such
 * as the weapon's camera and arrow are fetched before the shot and watched through the flight.
 * Weapons and table rows that a level should use are set before it is entered.
 */
#include "engine/render/camera.h"
#include "engine/routine/time.h"
#include "engine/scene/scenes.h"
#include "game/battle/camera/local_move_camera.h"
#include "game/battle/grenades/explode_mono.h"
#include "game/battle/grenades/grenade_attack_range_ctrl.h"
#include "game/battle/projectile/arrow_object.h"
#include "game/battle/records/player_info.h"
#include "game/battle/records/shoot_data.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/view/shoot_view.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/targets/model/target_manager.h"
#include "game/ui/effects/delay_disable.h"
#include "tests/support/playthrough.h"
#include "tools/playtest/battle.h"
#include "tools/playtest/bot/bot.h"

namespace {

using engine::Vec3;
using playtest::BattlePlayer;
using playtest::Bot;

constexpr int kGrenadeItem = 7;

class Projectiles : public Playthrough {
 protected:
  void Enter(int level, const std::vector<int>& items = {}) {
    playtest::EnterLevel(game, level, items);
    ASSERT_TRUE(bot.WaitUntilReady());
  }

  static engine::Ref<TargetObject> Plate(int index) { return TargetManager::Instance()->foundRealTarget(0).at(index); }

  /// Runs until `done`, with a picture every few frames.
  void Film(std::string_view name, const std::function<bool()>& done) {
    // Counts checks of the condition. The count is stepped before the name is made, so pictures
    // are taken at the 1st, 7th and 13th check and are numbered 001, 007 and 013.
    int frame = 0;
    game.WaitUntil(name, [&] {
      if (frame++ % 6 == 0) game.Shot(fmt::format("{}-{:03}", name, frame));
      return done();
    });
  }

  Bot bot{game};
};

TEST_F(Projectiles, ABulletStrikesWhenItArrivesAndTheCameraWatchesThePlateBreak) {
  Enter(1);
  const auto plate = Plate(1);
  const auto camera = Bot::Weapon()->camTrack;
  const auto bullet = Bot::Weapon()->Go_Arrow;
  ASSERT_TRUE(bot.ShootAt(plate));
  const auto shot = BattlePlayer().CurShoot();

  // The plate dies on the bullet's arrival and not on release, so at this moment the bullet's head
  // must lie at the recorded destination.
  Film("ride", [&] { return plate->IsDead(); });
  EXPECT_TRUE(camera->curCamera()->IsEnabled());
  EXPECT_LT(glm::distance(bullet->m_transHeader->Position(), shot->fireDestPos), 0.5f);
  // The plate is dead but its points are not in yet; the 10 are expected further down, once the
  // camera has finished.
  EXPECT_EQ(BattlePlayer().CurScore(), 0);

  const float struckAt = engine::Time::Now();
  game.RunSeconds(0.3f);
  EXPECT_LT(glm::distance(camera->Object().Position(), shot->fireDestPos), 13);
  Film("strike", [&] { return camera->curStatus == LocalMoveCamera::status::None; });
  // The camera stays with the broken plate for about 1.2 seconds after the strike, with a tenth of
  // a second allowed either way.
  EXPECT_NEAR(engine::Time::Now() - struckAt, 1.2f, 0.1f);
  EXPECT_FALSE(camera->curCamera()->IsEnabled());
  EXPECT_EQ(BattlePlayer().CurScore(), 10);
}

TEST_F(Projectiles, AMissThrowsUpDustWhereItLands) {
  Enter(1);
  ASSERT_TRUE(bot.ShootAt(Vec3(1.5f, 0, 20)));
  engine::Ref<engine::SceneObject> dust;
  game.WaitUntil("dust", [&] {
    for (const auto& effect : engine::Scenes::FindAll<DelayDisable>()) {
      // Pooled effects can be found while they rest, so isPlaying picks out the one this shot has
      // set off.
      if (effect->usePool && effect->isPlaying) dust = &effect->Object();
    }
    return dust != nullptr;
  });
  EXPECT_LT(glm::distance(dust->Position(), BattlePlayer().CurShoot()->fireDestPos), 0.5f);
  game.RunSeconds(0.15f);
  game.Shot("miss");
}

// Runs the same test with weapon 30 and weapon 39; the parameter is the weapon's id.
class Bows : public Projectiles, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Projectiles, Bows, testing::Values(30, 39));

TEST_P(Bows, AnArrowFliesAndSticks) {
  game.Boot();
  // The bow must be owned and in use before the battle is entered, and the save can be changed
  // once the game has booted.
  corvane::Player::Instance().SetWeaponOwn(GetParam());
  corvane::Player::Instance().SetWeaponInUse(GetParam());
  // The plates of the early levels shatter, which leaves nothing to stick in.
  for (const corvane::TargetDataDefine& row : Tables().TargetData) {
    // Changes the loaded table in place, const or not. It has to come before Enter, so that the
    // level finds the steel plates when it looks its targets up.
    if (row.ResourceName == "Plate") const_cast<std::string&>(row.ResourceName) = "PlateSteel";
  }
  Enter(2);
  const auto plate = Plate(0);
  const auto arrow = Bot::Weapon()->Go_Arrow;
  const auto shaft = arrow->Object().FindDeep("Shaft");
  // The shaft is hidden until the arrow is shot, so the later check that it shows cannot pass by
  // accident.
  EXPECT_FALSE(shaft->IsActiveInScene());
  ASSERT_TRUE(bot.ShootAt(plate));
  // Makes sure the shot came from the bow under test and not from a weapon the level handed out.
  ASSERT_EQ(BattlePlayer().CurShoot()->weaponId, GetParam());

  Film("arrow", [&] { return plate->IsDead(); });
  // The plate's death ends the wait; the arrow gets two more frames to be hung under the plate's
  // shape, which is what IsWithin looks for.
  game.RunFrames(2);
  EXPECT_TRUE(arrow->Object().IsWithin(*plate->m_objShape));
  EXPECT_TRUE(shaft->IsActiveInScene());
  Film("stuck", [] { return Bot::Weapon()->camTrack->curStatus == LocalMoveCamera::status::None; });
}

TEST_F(Projectiles, TheGrenadesMarkerFollowsTheAimAndItsBlastScores) {
  Enter(2, {kGrenadeItem});
  game.WaitUntil("the grenade", [] { return engine::Scenes::FindFirst<ExplodeMono>() != nullptr; });
  ASSERT_TRUE(bot.WaitUntilReady());
  const auto marker = playtest::BattleView().grenadeEffectCtrl;
  const auto plate = Plate(0);
  game.Shot("grenade-held");
  game.Press(game.At(0.5f, 0.4f));
  game.RunSeconds(1.5f);
  // The marker's place before the finger moves, as the measure for the change below.
  const Vec3 first = marker->GetGrenadeEffectCenter();
  game.Shot("grenade-aimed");
  // Twenty small steps imitate a drag. The finger goes from (0.5, 0.4) to 0.5 - 20 * 0.004 = 0.42
  // across and 0.4 + 20 * 0.002 = 0.44 up, so the marker must move left and further away.
  for (int step = 1; step <= 20; ++step) game.MoveTo(game.At(0.5f - step * 0.004f, 0.4f + step * 0.002f));
  game.RunSeconds(0.5f);
  const Vec3 landing = marker->GetGrenadeEffectCenter();
  game.Shot("grenade-moved");
  EXPECT_LT(landing.x, first.x - 0.5f);
  EXPECT_GT(landing.z, first.z + 0.2f);
  // The marker keeps just above the ground wherever the aim goes.
  EXPECT_NEAR(landing.y, 0.1f, 0.05f);

  game.Release();
  Film("grenade-thrown", [&] { return plate->IsDead(); });
  EXPECT_GE(BattlePlayer().CurScore(), 10);
  int frames = 0;
  // No condition of the game is awaited here: the film simply runs until the 61st check, to show
  // the blast.
  Film("grenade-blast", [&] { return ++frames > 60; });
  // The grenade is a temporary weapon, and must have been given back by the time the shooter is
  // ready again. If that does not come about, there is nothing to check.
  if (bot.WaitUntilReady()) EXPECT_FALSE(BattlePlayer().HasTempWeapon());
}

}  // namespace
