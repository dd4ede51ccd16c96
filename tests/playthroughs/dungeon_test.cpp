/*
 * Plays the dungeon from its map through wins, restarts, early exits and advert refills, and
 * checks that progress and rewards count once. It compares the player's saved record with the
 * widgets on Screen(), which is null while the map is closed. The record's last level cell carries
 * a won cell from the battle to the map and goes back to 0 once the map has dealt with it. The
 * advert tests also read the calls recorded in sdk.
 */
#include <gmock/gmock.h>

#include "engine/scene/object_template.h"
#include "engine/scene/scenes.h"
#include "game/data/save/player.h"
#include "game/lobby/shell/game_view.h"
#include "game/lobby/shell/ui_book_mark_panel.h"
#include "game/modes/dungeon/dungon_bullets_panel.h"
#include "game/modes/dungeon/dungon_cell_controller.h"
#include "game/modes/dungeon/dungon_controller.h"
#include "game/modes/dungeon/dungon_manager.h"
#include "game/modes/dungeon/dungon_own_weapon_item_ctrl.h"
#include "game/services/local_sdk/advert_card.h"
#include "tests/support/playthrough.h"
#include "tests/support/sdk_calls.h"
#include "tools/playtest/battle.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/dungeon.h"
#include "tools/playtest/lobby.h"

namespace playtest {
namespace {

using corvane::Player;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr int kSparrow = 1;
constexpr int kFinalBoss = 21;

class DungeonRun : public Playthrough {
 protected:
  /// With the starter rifle out of dungeon bullets, and an advert refill for it on offer.
  engine::Ref<DungonBulletsPanel> OfferAdvertRefill() {
    // The stored number counts bullets spent, so a whole gun's worth leaves 0.
    Player::Instance().SetDungonBullet(kSparrow, DungonManager::DungonBulletPerGun);
    const auto panel = engine::Spawn("Prefabs/UI/DungonBulletsPanel")->Get<DungonBulletsPanel>();
    panel->OnInitGetByAD(0, kSparrow);
    panel->endPos = engine::Vec3(1);
    return panel;
  }

  // Takes the calls out of the record, so a second use sees only what was reported since the
  // first. The advert test relies on this to tell its two adverts apart.
  std::vector<std::string> Successes() {
    std::vector<std::string> found;
    for (const std::string& call : sdk.Take()) {
      if (call.find("EVT_REWARDEDAD_SUCCESS") != std::string::npos) found.push_back(call);
    }
    return found;
  }

  SdkCalls sdk;
};

TEST_F(DungeonRun, AWonBattleSurvivesARestartBeforeTheMapHasShownIt) {
  int dollarsAfterWin = 0;
  InAnEarlierRun([&] {
    OpenDungeon(game);
    WaitForMap(game);
    TapCell(game, 2);
    game.TapTwice("FIGHT");
    WaitForBattle(game);
    Bot bot{game};
    bot.PlayToWin();
    // The earlier run ends while the victory is on screen, before the map could take note of the
    // win.
    game.WaitToSee("VICTORY", 20);
    dollarsAfterWin = Player::Instance().Dollars();
  });
  // The switch comes before Boot, in the restarted run as well.
  SwitchDungeonOn(game);
  game.Boot();
  // Before the login the won cell is still waiting in the save. The values read here are the
  // yardstick for those after the map has opened.
  EXPECT_EQ(Player::Instance().GetLastDungonLevelCellInfoID(), 2);
  const int mapID = Player::Instance().GetDungonMapID();
  const int bullets = CarriedBullets();
  const int dollars = Player::Instance().Dollars();
  // Ten bullets a gun is the full load: with three guns, 30 would mean that no shot was recorded
  // as spent.
  EXPECT_LT(bullets, 10 * std::ssize(Player::Instance().GetDungonBullets())) << "the shots stay spent";

  game.LogIn();
  WaitForMap(game);
  game.Shot("dungeon_restarted");
  // The map has moved the flag to the won cell and cleared the waiting id, so the win cannot be
  // shown a second time.
  EXPECT_EQ(Player::Instance().GetDungonStandInfoID(), 2);
  EXPECT_EQ(Player::Instance().GetLastDungonLevelCellInfoID(), 0);
  EXPECT_EQ(Player::Instance().GetDungonMapID(), mapID);
  EXPECT_EQ(CarriedBullets(), bullets);
  EXPECT_EQ(Player::Instance().Dollars(), dollars) << "the rewards were paid once, by the battle";
  EXPECT_FALSE(Screen()->CellWidget(3)) << "the fork's other side melts";
  EXPECT_EQ(Screen()->CellWidget(4)->GetCell()->state, DungonCell::State::Select);

  game.Tap("Top/Back");
  game.WaitUntil("the lobby", [] { return IsLobbyIdle(); });
  // Checks that nothing of the dungeon is left over that would send an ordinary battle back to the
  // map.
  ReturnFromBattle(game, 1, ShootPhase::Gold);
  WaitForLobby(game);
  EXPECT_FALSE(Screen()) << "an ordinary battle leads back to the lobby";
}

TEST_F(DungeonRun, AWinAfterTheLastBossLeavesNothingWaiting) {
  SwitchDungeonOn(game);
  game.Boot();
  PassLevelsUpTo(UIBookMarkPanel::DUNGEON_OPEN_LEVEL, ShootPhase::Gold);
  // Builds a map without fighting for it, so the save can be put into the wanted state by hand.
  DungonManager::Instance().BuildDungon(true);
  Player::Instance().SetDungonPassedCells(kFinalBoss);
  // A win is left waiting although the final boss is already passed. The cleared map must still
  // reset it to 0, or it would stay in the save.
  Player::Instance().SetLastDungonLevelCellInfoID(7);
  game.LogIn();
  game.WaitToSee("MAP CLEARED");
  EXPECT_EQ(Player::Instance().GetLastDungonLevelCellInfoID(), 0);
  game.Tap("Cleared/Box/Ok");
  game.WaitUntil("the lobby", [] { return IsLobbyIdle(); });
  ReturnFromBattle(game, 1, ShootPhase::Gold);
  WaitForLobby(game);
  EXPECT_FALSE(Screen()) << "the lobby stays the lobby";
}

TEST_F(DungeonRun, LeavingWhileTheFlagMovesKeepsWhatTheCellChanged) {
  SwitchDungeonOn(game);
  game.Boot();
  PassLevelsUpTo(UIBookMarkPanel::DUNGEON_OPEN_LEVEL, ShootPhase::Gold);
  DungonManager::Instance().BuildDungon(true);
  // Stands for a battle just won in cell 2, which the map takes up when it opens.
  Player::Instance().SetLastDungonLevelCellInfoID(2);
  game.LogIn();
  // Waits just until the first cell exists, so that the 0.3 s below end while the flag is still on
  // its way.
  game.WaitUntil("the map", [] { return Screen() && Screen()->CellWidget(1); }, 30);
  game.RunSeconds(0.3f);
  // Called directly, so leaving does not depend on the button being open to taps during the
  // movement.
  Screen()->OnPressBackBtn();
  game.WaitUntil("the lobby", [] { return IsLobbyIdle(); });
  game.Tap("BOTTOM/Dungeon");
  WaitForMap(game);
  EXPECT_FALSE(Screen()->CellWidget(3)) << "the melted cell stays melted";
  // The save must know of the melted cell as well, since the reopened map is built anew.
  EXPECT_THAT(Player::Instance().GetDungonBrokenCells(), Contains(3));
  for (const int linked : {4, 5}) {
    EXPECT_EQ(Screen()->CellWidget(linked)->GetCell()->state, DungonCell::State::Select) << linked;
  }
}

TEST_F(DungeonRun, AWatchedAdvertRefillsOneGunAndIsReportedOnce) {
  OpenDungeon(game);
  const auto panel = OfferAdvertRefill();
  game.Tap("Box/Get");
  game.WatchAdvert();
  game.RunSeconds(1);
  EXPECT_EQ(DungonManager::BulletsLeft(kSparrow), 10);
  EXPECT_EQ(Player::Instance().DungonAdCount(), 1);
  // The reference has become null, so the panel went away by itself after the refill.
  EXPECT_FALSE(panel);
  const auto successes = Successes();
  ASSERT_EQ(successes.size(), 1u);
  EXPECT_THAT(successes[0], HasSubstr("DungeonBullet"));

  // Empties the gun again, so that a refill wrongly given for the skipped advert would show as
  // more than 0.
  const auto second = OfferAdvertRefill();
  game.Tap("Box/Get");
  game.SkipAdvert();
  EXPECT_TRUE(game.RunUntil([&] { return game.Sees("PLEASE TRY AGAIN LATER"); }, 3));
  EXPECT_EQ(DungonManager::BulletsLeft(kSparrow), 0);
  EXPECT_THAT(Successes(), testing::IsEmpty()) << "a skipped advert is no success";
}

TEST_F(DungeonRun, ClosingTheBulletsPanelDropsItsAdvert) {
  OpenDungeon(game);
  const auto panel = OfferAdvertRefill();
  game.Tap("Box/Get");
  // Closes the panel while its advert is still being asked for.
  panel->OnClickClose();
  game.RunSeconds(1);
  // The advert may or may not have come up by now. If it has, it is watched to the end, so its
  // reward arrives when the panel is gone.
  if (com::tessro::AdvertCard::IsShowing()) game.WatchAdvert();
  // Long enough for the give-up message, which must not appear for a closed panel.
  game.RunSeconds(4);
  EXPECT_EQ(DungonManager::BulletsLeft(kSparrow), 0);
  EXPECT_EQ(Player::Instance().DungonAdCount(), 0);
  EXPECT_THAT(Successes(), testing::IsEmpty());
  EXPECT_FALSE(game.Sees("PLEASE TRY AGAIN LATER")) << "the closed panel's give-up says nothing";
}

TEST_F(DungeonRun, LeavingTheMapDropsAGunItemsAdvert) {
  OpenDungeon(game);
  Player::Instance().SetDungonBullet(kSparrow, DungonManager::DungonBulletPerGun);
  // Leaves and reopens the map after the gun was emptied, so its list of guns is made with the
  // empty one in it.
  game.Tap("Top/Back");
  game.WaitUntil("the lobby", [] { return IsLobbyIdle(); });
  game.Tap("BOTTOM/Dungeon");
  WaitForMap(game);
  game.Tap("GUNS");
  game.RunSeconds(0.5f);
  EXPECT_TRUE(game.Sees("Sparrow"));
  const auto empty = Screen()->OwnGuns();
  // Using the result unchecked relies on the player owning this gun, which the line about its name
  // has just looked for.
  const auto item = *std::ranges::find_if(empty, [](const auto& gun) { return gun->WeaponID() == kSparrow; });
  game.TapObject(&item->Object());
  // The map goes away right after the tap, so a reward that comes later must neither refill the
  // gun nor be reported.
  Screen()->OnPressBackBtn();
  game.RunSeconds(1);
  if (com::tessro::AdvertCard::IsShowing()) game.WatchAdvert();
  game.RunSeconds(4);
  EXPECT_EQ(DungonManager::BulletsLeft(kSparrow), 0);
  EXPECT_THAT(Successes(), testing::IsEmpty());
}

}  // namespace
}  // namespace playtest
