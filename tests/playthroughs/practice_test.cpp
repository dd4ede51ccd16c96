/*
 * Covers the practice mode from its gun list to its battles, mixing direct calls on the game's
 * classes with taps on a running session. The advert test starts from a prepared save with a known
 * balance, while the others boot the game and set up just what they need. The fixture listens to
 * the log during the whole test, so an advert success logged at any moment is counted. Several
 * tests destroy or hide objects by hand, or move the battle on from the frame hook, to reach
 * moments that plain play would seldom hit.
 */
#include "engine/base/log.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scenes.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/records/player_info.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/view/shoot_view.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/save/player.h"
#include "game/lobby/shell/game_view.h"
#include "game/modes/practice/cs_game_view.h"
#include "game/modes/practice/daily_gold_ad_controller.h"
#include "game/modes/practice/pra_battle_result_panel.h"
#include "game/modes/practice/practice_battle.h"
#include "game/modes/practice/practice_main_panel.h"
#include "game/modes/practice/weapon_exhibition_data.h"
#include "tests/support/expected_error.h"
#include "tests/support/playthrough.h"
#include "tools/playtest/battle.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/lobby.h"

namespace playtest {
namespace {

using corvane::Player;
using GunState = PracticeMainPanel::GunState;

class Practice : public Playthrough {
 protected:
  // Levels are passed and the practice progress is set before the lobby opens, and the practice
  // panel comes last, so it is built from the finished state.
  void Open(int dollars, int passed) {
    game.Boot();
    PassLevelsUpTo(4, ShootPhase::Gold);
    Qel::Data::PlayerProxy::Instance().SetMaxLevelPractice(passed);
    OpenLobby(game);
    // Set after the lobby has opened, so that anything paid on the way there is overwritten and
    // the test begins with exactly this sum.
    Player::Instance().SetDollars(dollars, "test");
    CsGameView::Open();
    // The panel can be found before its models are there, so the wait asks for both.
    game.WaitUntil("the practice panel", [] {
      const auto panel = engine::Scenes::FindFirst<PracticeMainPanel>();
      return panel && !panel->Models().empty();
    });
    game.RunSeconds(1);
  }

  /// Lines of the analytics log that hold this text.
  int events = 0;
  // The listener captures the fixture and counts from its construction on. Nothing resets the
  // count, so one check at the end of a test covers all of it.
  engine::LogListener listener{[this](engine::LogLevel, std::string_view line) {
    if (line.find("EVT_REWARDEDAD_SUCCESS") != std::string_view::npos) ++events;
  }};
};

// Drives the state of a place from what the player owns and has in use, with no panel open.
TEST_F(Practice, EachPlaceOfTheGunListHasOneState) {
  game.Boot();
  PracticeMainPanel::GiveFirstGun();
  Player& player = Player::Instance();
  // The two rows differ at place 1 alone: it is for sale while the weapon is not owned, and
  // equippable once it is. Place 0 is the gun in use in both.
  const struct {
    bool owned;
    GunState expected[4];
  } cases[] = {
      {false, {GunState::InUse, GunState::ForSale, GunState::Locked, GunState::Locked}},
      {true, {GunState::InUse, GunState::Equippable, GunState::Locked, GunState::Locked}},
  };
  for (const auto& c : cases) {
    player.SetWeaponState(c.owned ? corvane::data::WeaponState::Own : corvane::data::WeaponState::Inactive);
    for (int place = 0; place < 4; ++place) EXPECT_EQ(PracticeMainPanel::StateOf(place), c.expected[place]) << place;
  }
  // Order ids count from 1 and places from 0, so order id 2 is place 1. Using that gun must also
  // turn place 0 from in use to equippable, as one gun is in use at a time.
  player.SetWeaponInUse(player.GetWeaponByOrderId(2));
  EXPECT_EQ(PracticeMainPanel::StateOf(0), GunState::Equippable);
  EXPECT_EQ(PracticeMainPanel::StateOf(1), GunState::InUse);
}

TEST_F(Practice, AGunWithoutAPlacementIsLoggedAndStandsNowhere) {
  using Type = WeaponExhibitionData::ExhibitionModelType;
  EXPECT_EQ(WeaponExhibitionData::GetModelData(41, Type::MainPanelBuy).scale, engine::Vec3(0.9f));
  // Set up before the lookup, since the lookup is what logs the line. The result is a zero scale
  // as well as a zero position, so a model given it has no size.
  const ExpectedError error("Model data error:weaponId:7::MainPanelBuy");
  const auto missing = WeaponExhibitionData::GetModelData(7, Type::MainPanelBuy);
  EXPECT_EQ(missing.postion, engine::Vec3(0));
  EXPECT_EQ(missing.scale, engine::Vec3(0));
}

// The advert card is already up when a panel goes, so its answer comes after the panel has been destroyed.
TEST_F(Practice, APanelThatClosesGivesUpItsAdvertAndIsPaidNothing) {
  Open(0, 3);
  game.Tap("Bottom/DailyGold");
  game.RunSeconds(0.6f);
  game.Tap("Box/Watch");
  // Destroys the panel between the tap that asks for the advert and the end of the advert, so the
  // answer finds its panel gone.
  engine::Scenes::FindFirst<DailyGoldAdController>()->Object().Destroy();
  game.WatchAdvert();
  // Leaves time for a late answer to arrive; checking at once could pass before a wrong payment
  // was made.
  game.RunSeconds(6);
  EXPECT_EQ(Player::Instance().TodayCount(), 0);
  EXPECT_EQ(Player::Instance().Dollars(), 0);

  // The result panel is opened directly, with no battle played, and goes through the same steps:
  // ask for the advert, lose the panel, then let the advert finish.
  CsGameView::ShowPracticeResult(true, 50);
  game.WaitToSee("ROOM CLEARED");
  game.RunSeconds(1.5f);
  game.Tap("Won/Double");
  engine::Scenes::FindFirst<PraBattleResultPanel>()->Object().Destroy();
  game.WatchAdvert();
  game.RunSeconds(6);
  EXPECT_EQ(Player::Instance().Dollars(), 0);
  // Covers both halves of the test: neither the daily gold nor the doubling may log a success.
  EXPECT_EQ(events, 0);
}

// The lobby hides its map for a settlement, and the settlement's way out brings it back.
TEST_F(Practice, ASettlementGivesTheMapBackWhenItCloses) {
  game.Boot();
  PassLevelsUpTo(4, ShootPhase::Gold);
  OpenLobby(game);
  const struct {
    std::string_view panel, exit;
  } cases[] = {{"Unpack/Dungeon/SettlementPanelPractice", "GET"}, {"Unpack/Dungeon/WinOrLosePractice", "Box/Next"}};
  for (const auto& c : cases) {
    // The root's first child is the map. It is hidden by hand here because the settlement is
    // spawned directly and not reached through a battle.
    const auto map = GameView::root->ChildAt(0);
    map->SetActive(false);
    const auto panel = engine::Spawn(c.panel, GameView::root);
    game.RunSeconds(2.5f);
    game.Tap(c.exit);
    game.RunSeconds(0.5f);
    // The reference turns false once its object has been destroyed, so this checks that the way
    // out really removed the panel.
    EXPECT_FALSE(panel) << c.panel;
    EXPECT_TRUE(map->IsActive()) << c.panel;
    // The next case spawns its panel into the same session, so the lobby has to be back first.
    WaitForLobby(game);
  }
}

// The next wave may begin while a shot of the last one is still on its way; when that shot ends, the gun is made ready
// again, as between any two shots, and stays so for the rest of the battle.
TEST_F(Practice, TheGunStaysReadyAfterAShotThatEndsInTheNextWave) {
  game.Boot();
  OpenLobby(game);
  PracticeBattle::Begin(1);
  WaitForBattle(game);
  Bot bot(game);
  ASSERT_TRUE(bot.WaitUntilReady());
  const engine::Ref<ShootMediator> battle = ShootMediator::Current();
  // Rounds count from 0, so a MaxRound above 0 means that there is a second round to move on to.
  ASSERT_GT(battle->MaxRound, 0);
  // Moves to the next round in the first frame that sees the bullet flying. The test for round 0
  // makes this happen once, however many frames the flight lasts.
  game.afterFrame = [&] {
    if (battle && battle->view->shooter->bulletFlying && battle->CurPlayer->curRound == 0) {
      ++battle->CurPlayer->curRound;
    }
  };
  ASSERT_TRUE(bot.ShootSkyOnce());
  // The hook refers to a local of this test and has done its work, so the later shots run without
  // it.
  game.afterFrame = nullptr;
  // Shows that the hook did catch the bullet in flight; without this the shots below would prove
  // nothing about a change of round.
  ASSERT_EQ(battle->CurPlayer->curRound, 1);
  for (int shot = 0; shot < 3; ++shot) EXPECT_TRUE(bot.ShootSkyOnce()) << "shot " << shot;
}

}  // namespace
}  // namespace playtest
