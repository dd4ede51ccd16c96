/*
 * Drives the lobby as a player meets it after a battle and checks the map, the counters, the tabs,
 * the shop button, free gold and the timed activity. Tests record progress first, open the lobby
 * and often return from a staged battle, whose winnings appear only after the return has played
 * out. They therefore look twice: once for the old values still on show and once after
 * WaitForLobby for the new ones. Others watch when pictures are read and sent to the device, or
 * change the tables and the clock to reach rare stages of the activity.
 */
#include "tools/playtest/lobby.h"

#include "engine/asset/resources.h"
#include "engine/base/format.h"
#include "engine/message/bus.h"
#include "engine/platform/wall_clock.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_page.h"
#include "engine/scene/scenes.h"
#include "engine/widget/canvas.h"
#include "engine/widget/image.h"
#include "game/core/global.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/currency/currency_ani_ctrl.h"
#include "game/lobby/activity/level_recovery_record_class.h"
#include "game/lobby/map/challenge_item.h"
#include "game/lobby/map/map_view1.h"
#include "game/lobby/shell/game_view.h"
#include "game/lobby/shell/stab_close.h"
#include "game/lobby/shell/ui_book_mark_panel.h"
#include "game/ui/system/loading_view.h"
#include "proto/PlayerInfo.pb.h"
#include "tests/support/playthrough.h"

namespace playtest {
namespace {

using corvane::Player;
using enum Qel::Data::ShootPhase;

constexpr int kFirstHunt = GlobalDataSource::kFirstAnimalLevel;

class Lobby : public Playthrough {
 protected:
  // Stops short of opening the lobby, for tests that have to change records or tables before it
  // reads them.
  void Boot(int levels, ShootPhase phase = Gold) {
    game.Boot();
    PassLevelsUpTo(levels, phase);
  }

  void Open(int levels, ShootPhase phase = Gold) {
    Boot(levels, phase);
    OpenLobby(game);
  }

  // A visit to the shop makes the lobby take up progress that was recorded behind its back.
  void ComeBackFromShop() {
    game.Tap("WEAPONS");
    game.Tap("BackBtn");
    WaitForLobby(game);
  }

  // The ordinary level that opens a hunt; the hunt's cell lies at the same height on the map.
  static int OpenerOf(int hunt) { return GlobalDataSource::Instance().GetJumpAnimal_Level(hunt); }
  static std::string Balance() { return BattleDataSource::Numdispose(Player::Instance().Dollars()); }
  static LevelRecoveryRecordClass& Activity() { return GlobalDataSource::Instance().LevelRecoveryRecordClass(); }
  static engine::Vec2 OnScreen(int level) { return engine::ScreenCenter(CellOf(level)->Object()); }
  // The cell is checked first, because OnScreen dereferences it and levels scrolled far away have
  // none. A centre counts as visible between the bottom edge and the top one.
  bool IsOnScreen(int level) { return CellOf(level) && OnScreen(level).y > 0 && OnScreen(level).y < game.At(0, 1).y; }

  static bool SignIsOn(int level) {
    // A gap of up to 10 is allowed between the two centres.
    return glm::distance(engine::ScreenCenter(*GameView::root->FindDeep("Sign")), OnScreen(level)) < 10;
  }

  static int LitStars(int level) {
    const auto stars = CellOf(level)->Object().FindDeep("Star")->GetAllInChildren<engine::Image>();
    // A star counts as lit only at full opacity, so one that is still fading in is left out.
    return static_cast<int>(std::ranges::count(stars, 1.0f, [](const auto& star) { return star->colour.a; }));
  }
};

TEST_F(Lobby, AWinRevealsItsStarsWhichThenSurviveScrolling) {
  Open(1);
  ReturnFromBattle(game, 2, Silver);
  // The return has not played yet, so the win is held back: no stars on level 2, the sign still on
  // it, and a total of 3 from level 1 alone.
  EXPECT_EQ(LitStars(2), 0);
  EXPECT_TRUE(SignIsOn(2));
  EXPECT_EQ(LobbyText("star/Label"), "3");
  EXPECT_FALSE(game.CanTap("WEAPONS"));

  WaitForLobby(game);
  EXPECT_EQ(LitStars(2), 2);
  EXPECT_TRUE(SignIsOn(3));
  // The two stars of a silver win are added to the 3 from before.
  EXPECT_EQ(LobbyText("star/Label"), "5");
  EXPECT_EQ(LobbyText("goldNum"), Balance());
  game.WaitToSee("LEVEL 3");
  game.Tap("Box/Close");

  TapLevel(game, 30);
  // The map keeps no cell for a level this far away. The one for level 2 is built anew on the way
  // back and must show its stars without the return that first revealed them.
  ASSERT_FALSE(CellOf(2));
  TapLevel(game, 2);
  EXPECT_EQ(LitStars(2), 2);
}

TEST_F(Lobby, TheMapOpensWithThePicturesOfItsPagesInViewAndReadsTheNextAheadAsItIsScrolled) {
  const auto onDevice = [](std::string_view picture) {
    return engine::Resources::Require<engine::Sprite>(picture)->GetTexture()->IsOnDevice();
  };
  // Pictures get to the device by being drawn, so frames must not be skipped here.
  game.options.drawEveryFrame = true;
  Open(1);
  // The level to play is on the first page: the second shows above it, the next chapter's first and the last page
  // past the map's ends.
  for (const char* picture : {"map_page1", "map_page2", "map_page5"}) EXPECT_TRUE(onDevice(picture)) << picture;
  for (const char* picture : {"map_page3", "map_page4"}) EXPECT_FALSE(onDevice(picture)) << picture;

  // Pulls the map down by a fifth of the screen, enough to bring the third page near but not the
  // fourth.
  game.Drag(game.At(0.5f, 0.5f), game.At(0.5f, 0.3f), 1);
  // Ends the reading that goes on in the background, so that two frames are enough to see its
  // outcome.
  engine::SpritePage::FinishReading();
  game.RunFrames(2);
  EXPECT_TRUE(onDevice("map_page3"));
  EXPECT_FALSE(onDevice("map_page4"));
  TapLevel(game, 30);
  EXPECT_TRUE(onDevice("map_page4"));
}

// The loading screen's own page is read only once a battle is asked for, and the screen goes up once it is read: the
// lobby never holds a copy of it, and the screen sends the copy that was read.
TEST_F(Lobby, TheLoadingScreensPageIsSentInPartsOnceABattleIsAskedFor) {
  // The cast gives access to IsReading and at the same time proves that the picture lies on a page
  // that can be sent in parts.
  const auto page = std::dynamic_pointer_cast<engine::SpritePage>(
      engine::Resources::Require<engine::Sprite>("splash_valley")->GetTexture());
  ASSERT_TRUE(page);
  game.options.drawEveryFrame = true;
  Open(1);
  game.RunSeconds(1);
  EXPECT_FALSE(page->IsReading());
  EXPECT_FALSE(page->IsOnDevice());

  GlobalDataSource::Instance().EnterLevel(2);
  game.RunFrames(1);
  // One frame after the request the sending is under way, while the page itself does not count as
  // being read.
  EXPECT_TRUE(engine::SpritePage::IsSending());
  EXPECT_FALSE(page->IsReading()) << "never read whole beside the lobby";
  game.WaitUntil("the loading screen", [] {
    const auto loading = engine::Scenes::FindFirst<LoadingView>();
    return loading && loading->IsShowing();
  });
  // The screen may show only after its page has arrived, so this holds at the first moment it is
  // seen.
  EXPECT_TRUE(page->IsOnDevice());
}

// The bar of counters at the top hides the map behind it, and the map opens with the level to play and the next one
// below the bar.
class LobbyTop : public Lobby, public testing::WithParamInterface<int> {};

TEST_P(LobbyTop, ShowsTheNextLevelsBelowItsOpaqueCounters) {
  const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
    // Strict comparisons let areas touch: one that ends at 10 does not overlap one that starts at
    // 10.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  const int played = GetParam();
  Open(played);
  game.RunSeconds(1);
  game.Shot(fmt::format("lobby_top_{}", played));
  const auto top = GameView::root->Child("TOP");
  std::vector<engine::Rect> bar;
  for (const auto& image : top->GetAllInChildren<engine::Image>()) {
    // The counters are recognised by the sprite of their background, which must be fully opaque to
    // hide the map.
    if (image->sprite && image->sprite->name == "pill") {
      EXPECT_EQ(image->colour.a, 1) << image->Object().Name();
      bar.push_back(engine::ScreenArea(image->Object()));
    }
  }
  for (const char* widget : {"Rate", "Settings", "Treasure", "ActivityProgress"}) {
    const auto shown = GameView::root->FindDeep(widget);
    // These widgets depend on progress, so a missing or hidden one is left out of the bar.
    if (shown && shown->IsActive()) bar.push_back(engine::ScreenArea(*shown));
  }
  // Without enough areas the comparison below would pass while checking next to nothing.
  ASSERT_GT(bar.size(), 5);
  std::vector<engine::Rect> open{engine::ScreenArea(*GameView::root->FindDeep("Sign"))};
  // With 3 levels played these are the cells of levels 4 and 5.
  for (const int level : {played + 1, played + 2}) open.push_back(engine::ScreenArea(CellOf(level)->Object()));
  for (const engine::Rect& place : open) {
    for (const engine::Rect& counter : bar) EXPECT_FALSE(overlap(place, counter)) << place.y << " under " << counter.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Played, LobbyTop, testing::Values(3, 6, 8));

TEST_F(Lobby, TheNextChapterNeedsLevelsStarsAndMedals) {
  Open(30, Copper);
  EXPECT_TRUE(SignIsOn(30));
  // Adds the hunts and their medals, but the copper results still leave too few stars, so level 31
  // has no cell yet.
  PassLevelsUpTo(kFirstHunt + 4, Copper);
  ComeBackFromShop();
  EXPECT_FALSE(CellOf(31));

  // Raises the same thirty levels to gold, which supplies the missing stars without passing a new
  // level.
  for (int level = 1; level <= 30; ++level) RecordResult(level, Gold);
  ComeBackFromShop();
  EXPECT_TRUE(SignIsOn(31));
}

TEST_F(Lobby, AFullActivityBarPaysOnceAndStartsTheNextStage) {
  Open(3);
  const int reward = Activity().GetRewardList().at(0).value;
  // Leaves the stage one point short. It needs 2, so 1 is added here and the crown won next brings
  // the last point.
  Activity().AddCount(Activity().GetProgress().maxCount - 1);
  ReturnFromBattle(game, 4, Crown);
  const int before = Player::Instance().Dollars();
  EXPECT_TRUE(game.Sees("1/2"));

  WaitForLobby(game);
  game.Tap("Box/Close");
  // Runs on well past the payment, so that a second one would show in the balance.
  game.RunSeconds(5);
  EXPECT_EQ(Player::Instance().Dollars(), before + reward);
  EXPECT_EQ(LobbyText("goldNum"), Balance());
  EXPECT_TRUE(game.Sees("0/3"));
}

TEST_F(Lobby, CrownsFromBeforeTheActivityCountWhenItOpens) {
  Open(2, Crown);
  EXPECT_FALSE(game.Sees("0/2"));
  // The two crowns won before already fill the first stage, which needs 2. As the activity opens,
  // the second stage must therefore be the current one, and the copper win adds nothing to it.
  const auto second = Tables().GetLevelRecoveryRecordByID(2);
  ReturnFromBattle(game, 3, Copper);
  WaitForLobby(game);
  EXPECT_EQ(Activity().GetProgress().maxCount, second->NeedCount);
}

TEST_F(Lobby, AWeaponRewardWaitsOnItsPanel) {
  constexpr int kWeapon = 31;
  Boot(3);
  // The table is handed out as const, so the cast is needed to rewrite the first stage. It is done
  // before the lobby opens and reads it.
  auto& stage = const_cast<corvane::LevelRecoveryRecordDefine&>(*Tables().GetLevelRecoveryRecordByID(1));
  stage.ArrivalRewardType = {static_cast<int>(corvane::data::ArrivalRewardType::TypeWeapon)};
  stage.ArrivalRewardNumber = {kWeapon};
  stage.NeedCount = 1;
  OpenLobby(game);
  ReturnFromBattle(game, 4, Crown);
  // Long enough for a panel that closed by itself to be gone; the lobby must still be busy until
  // the claim is tapped.
  game.RunSeconds(20);
  game.Shot("activity_weapon");
  EXPECT_FALSE(IsLobbyIdle());
  EXPECT_TRUE(Player::Instance().IsWeaponInUse(kWeapon));
  game.Tap("CLAIM");
  WaitForLobby(game);
}

TEST_F(Lobby, NothingIsHeldBackWhenNoReturnWillFlyItIn) {
  Boot(3);
  // Recorded directly, with no return to play. The lobby must then show the full balance and the
  // crown at once, as nothing will come later to add them.
  RecordResult(4, Crown);
  OpenLobby(game);
  EXPECT_EQ(LobbyText("goldNum"), Balance());
  EXPECT_TRUE(game.Sees("1/2"));
}

TEST_F(Lobby, TheHuntsCellMovesOnAndStaysOnTheLastHunt) {
  // There are ten hunts, so the last one lies nine after the first.
  constexpr int kLastHunt = kFirstHunt + 9;
  Boot(60);
  PassLevelsUpTo(kLastHunt - 2, Gold);
  OpenLobby(game);
  ReturnFromBattle(game, kLastHunt - 1, Gold);
  // Winning the ninth hunt moves the cell on to the tenth while the medals stand at 9.
  ASSERT_TRUE(game.RunUntil([] { return static_cast<bool>(CellOf(kLastHunt)); }));
  EXPECT_EQ(LobbyText("medal/Label"), "9");

  ReturnFromBattle(game, kLastHunt, Gold);
  game.WaitUntil("the medal", [] { return LobbyText("medal/Label") == "10"; });
  // No hunt follows the tenth, so its cell has to stay, level with the one that opens it.
  ASSERT_TRUE(CellOf(kLastHunt));
  EXPECT_NEAR(OnScreen(kLastHunt).y, OnScreen(OpenerOf(kLastHunt)).y, 1);
}

TEST_F(Lobby, AFailedHuntLeavesTheMapAtThatHunt) {
  Boot(28);
  PassLevelsUpTo(kFirstHunt + 2, Gold);
  OpenLobby(game);
  ReturnFromBattle(game, kFirstHunt + 3, Fail);
  game.RunSeconds(1);
  EXPECT_TRUE(IsOnScreen(kFirstHunt + 3));
}

TEST_F(Lobby, AHuntThatCannotBeReopenedIsForgotten) {
  Open(14);
  // Set by hand although no hunt can be reopened after level 14. Coming back must clear it and
  // show the next level instead.
  MapView1::hsa = true;
  game.Tap("FreeGold");
  game.Tap("Back");
  WaitForLobby(game);
  EXPECT_FALSE(MapView1::hsa);
  EXPECT_TRUE(IsOnScreen(15));
}

TEST_F(Lobby, TheWeaponButtonDoesNothingUntilTheShopIsLoaded) {
  Open(1);
  engine::Scenes::Unload("Arsenal upgrade");
  game.RunSeconds(0.5f);
  // Makes sure the precondition holds: with the shop's scene unloaded nobody answers the button's
  // message.
  ASSERT_FALSE(engine::Bus::HasListener("OpenWeaponShop"));
  game.Tap("WEAPONS");
  game.RunSeconds(0.5f);
  EXPECT_TRUE(IsLobbyIdle());
}

TEST_F(Lobby, ANewRootInTheMiddleOfAReturnTakesTouches) {
  Open(1);
  ReturnFromBattle(game, 2, Crown);
  game.RunSeconds(1);
  // Replaces the root one second into the return. What the return had yet to add must be there all
  // the same: 3 stars and 3 more for the crown make 6.
  StabClose::single->OnClickMain();
  WaitForLobby(game);
  EXPECT_EQ(LobbyText("goldNum"), Balance());
  EXPECT_EQ(LobbyText("star/Label"), "6");
  TapLevel(game, 3);
  game.WaitToSee("LEVEL 3");
}

TEST_F(Lobby, ATabCanBeChosenAgainAfterCombat) {
  // Has to be set before Open boots the game with these options.
  game.options.featuresOff = {corvane::ContrastTest::No_Stab};
  Open(1);
  const auto bar = GameView::root->Get<GameView>()->uiBookMarkPanel;
  EXPECT_TRUE(bar->HandleBtnState(UIBtnType::BtnWeapon));
  // Choosing the tab that is already open changes nothing and returns false.
  EXPECT_FALSE(bar->HandleBtnState(UIBtnType::BtnWeapon));
  // Converts positions to a canvas 1080 wide: on one of 540 the factor is 2.
  const float scale = 1080 / bar->Get<engine::Canvas>()->Area().width;
  // The gaps are 240.3 on both sides of the second centre and 199.8 elsewhere, which fits a chosen
  // tab that is wider than the others.
  const float centres[] = {-440.1f, -199.8f, 40.5f, 240.3f, 440.1f};
  for (int tab = 0; tab < 5; ++tab)
    EXPECT_NEAR(bar->Tab(UIBtnType{tab})->LocalPosition().x * scale, centres[tab], 0.1f);

  game.Tap("BtnTargetPractice");
  // True again, because the visit to target practice has left the weapon tab.
  EXPECT_TRUE(bar->HandleBtnState(UIBtnType::BtnWeapon));
}

TEST_F(Lobby, PayingGivenDollarsKeepsThePendingDiamonds) {
  Open(1);
  const int before = Player::Instance().Dollars();
  UIManager::SetTempCoins(7);
  UIManager::SetTempDiamonds(3);
  // The amount of 40 is given outright, so the 7 pending coins are cleared without being added,
  // and the 3 diamonds stay pending.
  engine::Scenes::FindFirst<CurrencyAniCtrl>()->PlayCurrencyAni(GameView::root->Position(), 40, "test");
  game.RunSeconds(3);
  EXPECT_EQ(LobbyText("goldNum"), std::to_string(before + 40));
  EXPECT_EQ(UIManager::TempCoins(), 0);
  EXPECT_EQ(UIManager::TempDiamonds(), 3);
}

TEST_F(Lobby, FreeGoldCountsDownAcrossARestart) {
  InAnEarlierRun([&] {
    Open(14);
    game.Tap("FreeGold");
    game.Tap("Free/Take");
  });
  // Time that passes while the game is closed counts as well. With these 100 seconds the button is
  // still locked after 60 more and free after another 25, so the wait ends between about 160 and
  // 185 seconds.
  engine::WallClock::Advance(100);
  Open(14);
  game.Tap("FreeGold");
  game.RunSeconds(60);
  EXPECT_FALSE(game.CanTap("Free/Take"));
  game.RunSeconds(25);
  EXPECT_TRUE(game.CanTap("Free/Take"));
}

TEST_F(Lobby, TheActivityMovesThroughItsWindows) {
  Boot(2);
  const auto finishStage = [](int surplus = 0) {
    // Adds just what the stage lacks, plus the surplus: with a need of 3, a count of 1 and a
    // surplus of 2 it adds 4. OverOnce then tells whether the stage was finished.
    Activity().AddCount(Activity().GetProgress().maxCount - Activity().GetProgress().currentCount + surplus);
    return Activity().OverOnce();
  };
  const auto& windows = Tables().LevelRecoveryRecordTime;
  EXPECT_FALSE(Activity().HasData(true));

  PassLevelsUpTo(windows.at(1).OpenLevel, Gold);
  ASSERT_TRUE(Activity().HasData(true));
  // Nothing is full yet, so there is no stage to finish.
  EXPECT_FALSE(Activity().OverOnce());
  EXPECT_TRUE(finishStage(2));
  // A new object sees the 2 points too, so the surplus is carried into the next stage and kept in
  // the shared record, not in the instance.
  EXPECT_EQ(LevelRecoveryRecordClass().GetProgress().currentCount, 2);

  const size_t stages = windows[0].ItemList.size() + windows[1].ItemList.size();
  // Starts at 1 because one stage is already finished. After the last one of both windows the
  // activity has nothing to offer.
  for (size_t stage = 1; stage < stages; ++stage) ASSERT_TRUE(finishStage()) << stage;
  EXPECT_FALSE(Activity().HasData(true));

  // The window's time is in minutes and the clock takes seconds. Once it has run out, the second
  // window begins again at its first stage.
  engine::WallClock::Advance(windows[1].Time * 60);
  ASSERT_TRUE(Activity().HasData(true));
  EXPECT_EQ(Activity().GetProgress().maxCount, Tables().GetLevelRecoveryRecordByID(windows[1].ItemList[0])->NeedCount);
}

TEST_F(Lobby, AnActivityThatIsLeftOverShowsItsPointsBeyondTheNeed) {
  Open(3);
  const int need = Activity().GetProgress().maxCount;
  Activity().AddCount(need + 1);
  ReturnFromBattle(game, 4, Gold);
  // The count is not cut off at the need: with a need of 2 the text reads 3/2.
  EXPECT_TRUE(game.Sees(engine::Format("（{0}/{1}）", need + 1, need)));
}

TEST_F(Lobby, AnActivityGoesPastWindowsWithoutStagesAndStagesItSkips) {
  Boot(2);
  auto& windows = const_cast<std::vector<corvane::LevelRecoveryRecordTimeDefine>&>(Tables().LevelRecoveryRecordTime);
  // A copy, so that its first stage and opening level can still be read after the window in the
  // table is changed.
  const corvane::LevelRecoveryRecordTimeDefine looping = windows.at(1);
  windows[0].ItemList.clear();
  // The first window has no stages left and the second one is not open at this level, so there is
  // nothing to show yet.
  EXPECT_FALSE(Activity().HasData(true));
  PassLevelsUpTo(looping.OpenLevel, Gold);
  EXPECT_TRUE(Activity().HasData(true));
  EXPECT_EQ(Activity().GetProgress().maxCount, Tables().GetLevelRecoveryRecordByID(looping.ItemList[0])->NeedCount);

  // A looping window whose one stage pays a weapon that is owned is used up as it begins, and again at each reset.
  constexpr int kWeapon = 31;
  auto& stage =
      const_cast<corvane::LevelRecoveryRecordDefine&>(*Tables().GetLevelRecoveryRecordByID(looping.ItemList[0]));
  stage.ArrivalRewardType = {static_cast<int>(corvane::data::ArrivalRewardType::TypeWeapon)};
  stage.ArrivalRewardNumber = {kWeapon};
  // Leaves a single stage, the one that pays the weapon, so that skipping it uses up the whole
  // window.
  windows[1].ItemList.resize(1);
  Player::Instance().SetWeaponOwn(kWeapon);
  Activity().InitData(true);
  EXPECT_FALSE(Activity().HasData(false));
  // Used up is not the same as over: the looping window may still begin again at its next reset.
  EXPECT_FALSE(Player::Instance().RecoveryRecordData()->isover());
}

}  // namespace
}  // namespace playtest
