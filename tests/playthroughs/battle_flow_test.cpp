/*
 * Plays whole battles from the lobby to the result and back, with Bot aiming and shooting and game
 * tapping, waiting and taking shots of the screen. Tests that need a special level edit its table
 * row before the part of the battle that reads it. Outcomes are read from the shared state that
 * battles write: BattlePlayer for bullets and score, PlayerProxy for the phase and progress,
 * Player for money and items. Much of this state outlives a battle, so several tests enter a
 * second one to see what is carried over.
 */
#include "engine/base/enum_names.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/gpu_program.h"
#include "engine/render/graphics.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/battle/items/level_item_effect.h"
#include "game/battle/records/player_info.h"
#include "game/battle/records/shoot_data.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/view/shoot_view.h"
#include "game/battle/wind/ui_wind_indicator.h"
#include "game/battle/wind/wind_manager.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/shell/game_view.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/ui/system/loading_view.h"
#include "tests/support/edited_row.h"
#include "tests/support/expected_error.h"
#include "tests/support/playthrough.h"
#include "tests/support/sdk_calls.h"
#include "tools/playtest/battle.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/lobby.h"

namespace {

using namespace playtest;
using corvane::Player;
using Qel::Data::PlayerProxy;
using Qel::Data::ShootPhase;

class BattleFlow : public Playthrough {
 protected:
  void ClaimResult() {
    game.TapTwice("PlayAD");
    game.WaitForScene("Game");
  }
  // A failed ASSERT_GT returns from this helper only. The result then stays unclaimed, and the
  // calling test goes on.
  void WinAndClaim() {
    bot.PlayToWin();
    WaitForResult(game);
    ASSERT_GT(PlayerProxy::Instance().shootParam.phase, ShootPhase::Fail);
    ClaimResult();
  }

  Bot bot{game};
};

TEST_F(BattleFlow, ShootingTheSkyRunsDryOffersARevivalAndThenFails) {
  EnterLevel(game, 1);
  // Read before the first shot, because the revival below adds bullets of its own.
  const int bullets = BattlePlayer().initedArrowCnt;
  EXPECT_EQ(bot.ShootTheSky(), bullets);
  EXPECT_FALSE(ShootMediator::isMatch);
  game.RunSeconds(1);
  game.Shot("revive");
  game.Tap("Watch");
  game.WatchAdvert();
  game.WaitUntil("the battle to go on", [] { return !Bot::IsOver(); });
  // The revival gives three bullets. Once they are gone too, the result follows.
  EXPECT_EQ(bot.ShootTheSky(), 3);
  WaitForResult(game);
  game.RunSeconds(4);
  game.Shot("failed");
  EXPECT_EQ(PlayerProxy::Instance().shootParam.phase, ShootPhase::Fail);
  EXPECT_EQ(PlayerProxy::Instance().maxlevel(), 0);
}

TEST_F(BattleFlow, OnlyAWatchedRevivalAdvertIsLoggedAsOne) {
  // Counts the success events among the calls taken from sdk.
  const auto successes = [](SdkCalls& sdk) {
    return std::ranges::count_if(
        sdk.Take(), [](const std::string& call) { return call.find("EVT_REWARDEDAD_SUCCESS") != std::string::npos; });
  };
  EnterLevel(game, 1);
  bot.ShootTheSky();
  game.RunSeconds(1);
  SdkCalls sdk;
  game.Tap("Watch");
  game.SkipAdvert();
  game.RunSeconds(0.5f);
  EXPECT_EQ(successes(sdk), 0);
  EXPECT_TRUE(Bot::IsOver()) << "a skipped advert revives nothing";

  // Watch can be tapped again, since skipping the advert leaves the offer open.
  game.Tap("Watch");
  game.WatchAdvert();
  game.WaitUntil("the battle to go on", [] { return !Bot::IsOver(); });
  EXPECT_EQ(successes(sdk), 1);
}

TEST_F(BattleFlow, AWinPaysOnceAndSurvivesARestart) {
  InAnEarlierRun([this] {
    EnterLevel(game, 1);
    // Starting from zero makes the balance after the restart equal to what the win paid.
    Player::Instance().SetDollars(0, "test");
    bot.PlayToWin();
    WaitForResult(game);
    // Ends the match a second time after the result is up, which must not pay again. The sum below
    // holds each star's coins and the first-win gold once.
    BattleDataSource::Instance().matchEnd();
    ClaimResult();
    game.RunSeconds(15);
  });
  game.Boot();
  const corvane::LevelDefine& level = *Tables().GetLevelByID(1);
  EXPECT_EQ(Player::Instance().Dollars(), level.coinsStar1 + level.coinsStar2 + level.coinsStar3 + level.FirstGold);
  EXPECT_EQ(PlayerProxy::Instance().maxlevel(), 1);
  EXPECT_GE(PlayerProxy::Instance().getMedal(1), ShootPhase::Gold);
}

// A threshold belongs to the phase it opens: 99 fails and 100 is Copper, while 299 is still
// Silver. With only three thresholds even 500 stops at Gold, as Crown needs the fourth.
TEST_F(BattleFlow, ThresholdsDecideThePhase) {
  const struct {
    std::vector<int> thresholds;
    int score;
    ShootPhase phase;
  } cases[] = {{{100, 200, 300, 400}, 99, ShootPhase::Fail},
               {{100, 200, 300, 400}, 100, ShootPhase::Copper},
               {{100, 200, 300, 400}, 299, ShootPhase::Silver},
               {{100, 200, 300}, 500, ShootPhase::Gold},
               {{100, 200, 300, 400}, 400, ShootPhase::Crown}};
  for (const auto& c : cases) {
    EnterLevel(game, 1);
    Edit(Tables().GetChallengeDataByID(1)).Condition = c.thresholds;
    bot.WaitUntilReady();
    BattlePlayer().SetCurScore(c.score);
    ShootMediator::Current()->MatchEnd();
    EXPECT_EQ(PlayerProxy::Instance().shootParam.phase, c.phase) << c.score;
  }
}

TEST_F(BattleFlow, ATapSkipsTheOpeningFlightWhichOtherwiseEndsByItself) {
  for (const bool taps : {false, true}) {
    EnterLevel(game, 2);
    ASSERT_TRUE(BattleDataSource::Instance().isCameraAnimation);
    // Four rounds of 0.2 seconds. The flight is longer than that, so without taps it is still
    // running afterwards.
    for (int i = 0; i < 4; ++i) {
      if (taps) game.TapAt(game.At(0.5f, 0.5f));
      game.RunSeconds(0.2f);
    }
    EXPECT_EQ(BattleDataSource::Instance().isCameraAnimation, !taps);
    // From here the bot does not tap the flight away, so becoming ready shows that it ends by
    // itself.
    bot.skipsOpening = false;
    EXPECT_TRUE(bot.WaitUntilReady());
    // The taps that skipped the flight must not have fired a shot.
    EXPECT_EQ(BattlePlayer().CurArrow(), 0);
  }
}

// The points of a battle at which the Interrupted tests press Escape.
enum class Moment { Opening, Ready, Aiming, MidFlight, BeforeTheResult };

class Interrupted : public BattleFlow, public testing::WithParamInterface<Moment> {
 protected:
  void SetUp() override {
    // Opening has no branch below: Escape then comes right after entering, during the flight.
    EnterLevel(game, 1);
    if (GetParam() == Moment::Ready) bot.WaitUntilReady();
    if (GetParam() == Moment::Aiming) bot.AimAt({0, 3, 30});
    if (GetParam() == Moment::MidFlight) bot.ShootOnce();
    if (GetParam() == Moment::BeforeTheResult) bot.PlayToWin();
    game.PressEscape();
    // The trigger is pulled right after Escape, so every test that follows also covers a shot
    // attempted under the pause box.
    bot.Fire();
  }
};

TEST_P(Interrupted, Resumes) {
  // The battle stands paused for 3 seconds and must still be winnable from whichever moment it was
  // stopped at.
  game.RunSeconds(3);
  game.Tap("Resume");
  WinAndClaim();
}

TEST_P(Interrupted, Replays) {
  game.Tap("Replay");
  WaitForBattle(game);
  EXPECT_EQ(BattlePlayer().CurArrow(), 0);
  EXPECT_EQ(BattlePlayer().CurScore(), 0);
  WinAndClaim();
}

TEST_P(Interrupted, QuitsAndTheNextBattleStartsCleanly) {
  // goArm is static and outlives the battle. The next battle must find the same value that this
  // one had.
  const auto arms = StaticObjectManager::goArm;
  game.Tap("Home");
  game.WaitForScene("Game");
  // Leaves time for anything still pending, above all the result of a battle already won, to turn
  // up in the lobby.
  game.RunSeconds(5);
  EXPECT_FALSE(ShootMediator::Current());
  EXPECT_FALSE(ShowsResult());
  EnterLevel(game, 2);
  EXPECT_EQ(StaticObjectManager::goArm, arms);
  WinAndClaim();
}

// The menu, tapped again while the lobby loads, must not bring the battle's pause box along: in the lobby its Home
// button would end the game.
TEST_F(BattleFlow, ThePauseBoxStaysBehindWhenTheBattleIsLeft) {
  EnterLevel(game, 1);
  ASSERT_TRUE(bot.WaitUntilReady());
  game.Tap("MenuBtn");
  game.Tap("Home");
  int tapsOnTheWay = 0;
  game.WaitUntil(
      "the lobby",
      [&] {
        // Tapped on every check of the wait at which the button can be reached, so that the taps
        // fall while the lobby loads.
        if (game.CanTap("MenuBtn")) game.TapAt(*game.PointOf("MenuBtn")), ++tapsOnTheWay;
        return engine::Scenes::ActiveName() == "Game" && !engine::Scenes::IsLoading();
      },
      20);
  // Without a single tap on the way the checks below would prove nothing.
  ASSERT_GT(tapsOnTheWay, 0);
  game.RunSeconds(2);
  EXPECT_FALSE(game.CanTap("ShootQuit/Box/Home"));
  EXPECT_FALSE(engine::Application::IsQuitting());
}

INSTANTIATE_TEST_SUITE_P(At, Interrupted,
                         testing::Values(Moment::Opening, Moment::Ready, Moment::Aiming, Moment::MidFlight,
                                         Moment::BeforeTheResult),
                         [](const auto& info) { return engine::EnumName(info.param); });

TEST_F(BattleFlow, WindIsShownAndDoesNotBlowIntoTheNextBattle) {
  game.Boot();
  corvane::LevelDefine& level = Edit(Tables().GetLevelByID(1));
  // Equal limits take the chance out of the wind. The screen shows a tenth of the value, so 8
  // reads as 0.8.
  level.windMin = level.windMax = 8;
  EnterLevel(game, 1);
  bot.WaitUntilReady();
  game.RunSeconds(1);
  game.Shot("wind-announced");
  EXPECT_TRUE(game.Sees("0.8"));
  game.RunSeconds(2);
  game.Shot("wind-resting");
  const float blowsTo = WindManager::Instance().realWind().x;
  bot.allowsForWind = false;
  ASSERT_TRUE(bot.ShootAt(engine::Vec3(0, 0, 20)));
  // The sign makes one check serve both directions: with wind to the left, a landing point of -0.3
  // times -1 gives 0.3. The bot aims at x 0 and does not correct, so the whole offset comes from
  // the wind.
  EXPECT_GT(BattlePlayer().CurShoot()->fireDestPos.x * glm::sign(blowsTo), 0.1f);

  // The row still asks for wind 8, so the zero wind below shows both that the switch is obeyed and
  // that nothing is left from the last battle.
  GameView::IsOpenWindEnter = false;
  EnterLevel(game, 1);
  bot.WaitUntilReady();
  EXPECT_EQ(WindManager::Instance().realWind(), engine::Vec3(0));
  EXPECT_FALSE(BattleView().windUI->IsRunning());
}

TEST_F(BattleFlow, ClearingAnEarlyWaveBetweenTurnsStartsTheNextOne) {
  EnterLevel(game, 1);
  // This first visit serves only to learn two target ids that exist in the level.
  const auto targets = BattleView().targetMgr->GetRoundRealTargets(0);
  corvane::LevelDefine& level = Edit(Tables().GetLevelByID(1));
  level.fittedWeapon = static_cast<int>(GlobalTypes::WeaponType::Shotgun);
  // The bar separates the waves, so this makes two waves of one target each. The level is entered
  // again to build them.
  level.roundTargetIds = fmt::format("{}|{}", targets[0]->m_targetData->ID, targets[1]->m_targetData->ID);
  EnterLevel(game, 1);
  EXPECT_EQ(StaticObjectManager::goCrossHair->Name(), "CrosshairShotgun(Clone)");

  for (const int wave : {0, 1}) {
    ASSERT_TRUE(bot.WaitUntilReady());
    game.RunSeconds(3);
    EXPECT_EQ(BattlePlayer().curRound, wave);
    // The targets die without a shot, and the end of the turn is called by hand. After wave 0 this
    // starts wave 1; after wave 1 it brings the result.
    for (const auto& target : BattleView().targetMgr->GetRoundRealTargets(wave)) target->SetIsDead(true);
    ShootMediator::Current()->MatchEndForBottle();
  }
  WaitForResult(game);
}

TEST_F(BattleFlow, AnOpeningFlightWithNoTargetToShowEndsLookingDownRange) {
  constexpr int kWaveLevel = 4;
  game.Boot();
  Edit(Tables().GetLevelByID(kWaveLevel)).CameraAnimationID = 0;
  EnterLevel(game, kWaveLevel);
  bot.skipsOpening = false;
  ASSERT_TRUE(bot.WaitUntilReady());
  game.Shot("opening-without-target");
  // Looking down range means that the sight line is less than 2 away from straight ahead.
  EXPECT_LT(engine::Angle(Bot::Weapon()->SightLine().direction, engine::kForward), 2);
}

TEST_F(BattleFlow, TheResultCountsTheBulletsLeft) {
  EnterLevel(game, 1);
  const int shots = bot.PlayToWin();
  const int left = BattlePlayer().initedArrowCnt - shots;
  WaitForResult(game);
  // With no bullet left, a count that was never written could pass as right.
  ASSERT_GT(left, 0);
  EXPECT_EQ(PlayerProxy::Instance().shootParam.residueBullets, left);
}

TEST_F(BattleFlow, LevelItemsTakeEffectInTurnAndLeaveTheStock) {
  constexpr int kGunClip = 1, kScoreBag = 2, kDoubleScore = 5;
  EnterLevel(game, 1, {kGunClip, kScoreBag, kDoubleScore});
  Edit(Tables().GetChallengeDataByID(1)).Condition = {100, 200, 300};
  const int bullets = BattlePlayer().initedArrowCnt;
  const int stock = Player::Instance().GetLevelItemCountByID(kGunClip);
  bot.WaitUntilReady();
  // The items run one after another, so bullets and stock are read only when the last has
  // finished.
  game.WaitUntil("every item", [] { return LevelItemEffect::stepController.isOver(); }, 20);
  EXPECT_EQ(BattlePlayer().initedArrowCnt, bullets + 2);
  EXPECT_EQ(Player::Instance().GetLevelItemCountByID(kGunClip), stock - 1);
  bot.ShootOnce();
  bot.WaitUntilReady();
  // The bag's 20 points are not doubled, only the hit is: a hit of 50 would give 20 + 2 * 50 =
  // 120.
  EXPECT_EQ(BattlePlayer().CurScore(), 20 + 2 * BattlePlayer().getFinalShoot()->hitScore);
}

TEST_F(BattleFlow, ATemporaryWeaponCostsNoBulletAndGivesWayToTheOwnOne) {
  constexpr int kGrenade = 7, kPistol = 8;
  for (const int item : {kGrenade, kPistol}) {
    EnterLevel(game, 2, {item});
    // Read before the item acts, as the two waits below recognise the change of weapon by this id.
    const int own = BattlePlayer().Weapon()->id;
    bot.WaitUntilReady();
    game.WaitUntil("the item's weapon", [&] { return BattlePlayer().Weapon()->id != own; });
    const int shots = BattlePlayer().useItemCurShootCount;
    game.RunSeconds(2);
    // Starts a new turn although nothing was fired.
    ShootMediator::Current()->NextRoundStart(false);
    EXPECT_EQ(BattlePlayer().useItemCurShootCount, shots) << "a turn without a shot must not use the item up";
    game.Shot(fmt::format("item{}", item));
    ASSERT_TRUE(bot.ShootSkyOnce());
    game.WaitUntil("the own weapon", [&] { return BattlePlayer().Weapon()->id == own; }, 20);
    // The item's shot is not counted against the own bullets, and the own weapon can still shoot.
    EXPECT_EQ(BattlePlayer().CurArrow(), 0);
    EXPECT_TRUE(bot.ShootOnce());
  }
}

// The programs of the field, the weapon, the sky, the shadows, the bullet and the targets are compiled under the
// loading screen, all in one frame and each once, and the rasteriser meets there every way in which the battle draws:
// none is left for the frames that draw the view, nor for the battle once the screen lifts, up to the flight of the
// first shot that the camera follows, which in level 58 shows the bullet where the fog reaches, as no model of the
// field is drawn. In level 29 the targets, and the first shadows that follow anything, stand up only after the first
// shot; in level 34 the second hits a shielded drum, whose life bar is the first widget of one colour in the world.
struct ShotsInALevel {
  int level, shots;
};

// GoogleTest finds this overload by the argument's type and uses it in failure messages instead of
// printing raw bytes.
void PrintTo(const ShotsInALevel& played, std::ostream* out) {
  *out << "level " << played.level << ", " << played.shots << " shots";
}

class BattleDrawing : public BattleFlow, public testing::WithParamInterface<ShotsInALevel> {};

TEST_P(BattleDrawing, ProgramsAreCompiledInOneFrameAndWaysMetUnderTheLoadingScreen) {
  const auto [level, shots] = GetParam();
  game.options.drawEveryFrame = true;
  engine::Graphics::NoteWaysOfDrawing(true);
  game.Boot();
  OpenLobby(game);
  // Taken once the lobby is open, so what was compiled for it does not count towards the battle.
  int compiled = engine::GpuProgram::CompiledCount(), ways = engine::Graphics::WaysOfDrawing();
  int framesThatCompiled = 0, compiledAfterTheScreen = 0, waysAfterTheScreen = 0;
  bool screenSeen = false;
  game.afterFrame = [&] {
    // The exchange leaves the new total in compiled and returns the old one, so the difference
    // belongs to this frame. Totals of 40, 52 and 52 under the screen count as one frame that
    // compiled.
    const int compiledBefore = std::exchange(compiled, engine::GpuProgram::CompiledCount());
    const int waysBefore = std::exchange(ways, engine::Graphics::WaysOfDrawing());
    const auto loading = engine::Scenes::FindFirst<LoadingView>();
    if (loading && loading->IsShowing()) {
      screenSeen = true;
      framesThatCompiled += compiled != compiledBefore;
    } else if (screenSeen) {
      compiledAfterTheScreen += compiled - compiledBefore;
      waysAfterTheScreen += ways - waysBefore;
    }
  };
  EnterLevel(game, level);
  for (int shot = 0; shot < shots; ++shot) {
    ASSERT_TRUE(bot.WaitUntilReady());
    bot.ShootOnce();
  }
  // Lets the last shot fly on, so the frames that follow the bullet are counted as well.
  game.RunSeconds(1);
  // Zero fails too: the programs must be compiled under the screen, not merely be absent after it.
  EXPECT_EQ(framesThatCompiled, 1);
  EXPECT_EQ(compiledAfterTheScreen, 0);
  EXPECT_EQ(waysAfterTheScreen, 0);
}

INSTANTIATE_TEST_SUITE_P(Level, BattleDrawing,
                         testing::Values(ShotsInALevel{3, 1}, ShotsInALevel{29, 1}, ShotsInALevel{34, 2},
                                         ShotsInALevel{58, 2}),
                         [](const auto& info) { return fmt::format("{}", info.param.level); });

// A battle whose loading fails takes the player back to the lobby with a word of it, instead of a loading screen
// that never ends, and the next battle loads as usual.
TEST_F(BattleFlow, ABattleThatCannotLoadGivesTheLobbyBack) {
  game.Boot();
  OpenLobby(game);
  const int level = 2;
  const GlobalTypes::WeaponType fitted{Tables().GetLevelByID(level)->fittedWeapon};
  auto& weapon = Edit(Tables().GetWeaponByid(Player::Instance().GetWeaponInUse(fitted)));
  // Breaks the model of the weapon the level will load and keeps the right name, which is put back
  // before the second try.
  const std::string model = std::exchange(weapon.srcName, "NoSuchModel");
  bool told = false;
  game.afterFrame = [&] {
    // Looked for after every frame, because the message may be gone again by the time the lobby is
    // idle.
    if (told || !game.Sees("THE LEVEL COULD NOT BE LOADED")) return;
    told = true;
  };
  {
    const ExpectedError reason("could not be loaded, so the lobby is shown again");
    // This error may come along but does not have to. The braces end both expectations before the
    // next battle loads, so they cover nothing there.
    const ExpectedError missing("NoSuchModel", ExpectedError::Needed::Never);
    GlobalDataSource::Instance().EnterLevel(level);
    const auto showing = [] {
      const auto loading = engine::Scenes::FindFirst<LoadingView>();
      return loading && loading->IsShowing();
    };
    // With a window, the screen goes up once its pages are read.
    game.WaitUntil("the loading screen", showing);
    game.WaitUntil("the loading screen to go", [&] { return !showing() && IsLobbyIdle(); }, 15);
  }
  game.Shot("load_failed");
  EXPECT_TRUE(told);
  EXPECT_FALSE(ShootMediator::Current());

  weapon.srcName = model;
  EnterLevel(game, level);
  EXPECT_TRUE(Bot(game).WaitUntilReady());
}

}  // namespace

// The music muted in the lobby shows as muted behind the pause button, and its switch there turns it on again.
TEST_F(BattleFlow, ThePauseMenusSwitchesShowTheMutingOfTheLobby) {
  // The mark is found in the scene only while the music is muted, so its presence is the whole
  // answer.
  const auto markShown = [] { return static_cast<bool>(engine::Scenes::Find("Switches/Music/Muted")); };
  game.Boot();
  PassLevelsUpTo(1, ShootPhase::Gold);
  OpenLobby(game);
  game.Tap("Settings/Gear");
  game.Tap("Strip/Music");
  // MuteType is 1 with the music muted in the lobby and 0 after the switch in the pause menu.
  ASSERT_EQ(PlayerProxy::Instance().MuteType(), 1);
  GlobalDataSource::Instance().EnterLevel(2);
  WaitForBattle(game);
  ASSERT_TRUE(bot.WaitUntilReady());
  game.Tap("MenuBtn");
  game.RunSeconds(1);
  game.Shot("pause-music-muted");
  EXPECT_TRUE(markShown());
  game.Tap("Switches/Music");
  game.RunSeconds(0.5f);
  game.Shot("pause-music-on");
  EXPECT_FALSE(markShown());
  EXPECT_EQ(PlayerProxy::Instance().MuteType(), 0);
}

// Whichever seed the opening flight of the first level draws with, all of its targets are well inside the screen.
class FirstLevel : public BattleFlow, public testing::WithParamInterface<int> {};

TEST_P(FirstLevel, OpensWithEveryTargetInView) {
  // Set before the level is entered, so the opening flight draws with it.
  game.options.seed = GetParam();
  EnterLevel(game, 1);
  bot.skipsOpening = false;
  ASSERT_TRUE(bot.WaitUntilReady());
  game.Shot(fmt::format("first-level-view-{}", GetParam()));
  const engine::Camera& eye = *Bot::Weapon()->GetEyeCamera();
  const float width = game.At(1, 0).x;
  for (const auto& target : BattleView().targetMgr->foundRealTarget(0)) {
    const float x = eye.WorldToScreen(target->transCenter->Position()).x;
    // The margin is 15 percent on each side: on a screen 1000 wide, a target's centre must lie
    // between 150 and 850.
    EXPECT_GT(x, width * 0.15f);
    EXPECT_LT(x, width * 0.85f);
  }
}

// Range leaves out its end, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seed, FirstLevel, testing::Range(1, 5));
