/*
 * Taps through lobby, shop and battles as a player would, and compares what is shown with the
 * player's save and the data tables. Tests about restarts play their first part inside
 * InAnEarlierRun and then start the game again, so what they check must have come through the
 * save. Some read a value before a battle, during it and after it, to tell what was lent, spent or
 * kept.
 */
#include "tools/playtest/campaign.h"

#include "engine/platform/files.h"
#include "engine/scene/scenes.h"
#include "game/battle/records/player_info.h"
#include "game/core/game.h"
#include "game/core/global.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/scene_name.h"
#include "game/data/attributes/cache_data_class.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/tables/data_manager.h"
#include "tests/support/playthrough.h"
#include "tools/playtest/battle.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/lobby.h"

namespace playtest {
namespace {

using corvane::Player;
using Qel::Data::PlayerProxy;

class Campaign : public Playthrough {
 protected:
  // Wins the levels before this one without playing them, then opens its panel. The tests that use
  // it boot the game first.
  void OpenPanelOf(int level) {
    PassLevelsUpTo(level - 1, ShootPhase::Gold);
    OpenLobby(game);
    TapLevel(game, level);
  }

  // Waits for the battle to be ready before Escape, because HOME is looked for right after it.
  void QuitBattle() {
    Bot(game).WaitUntilReady();
    game.PressEscape();
    game.Tap("HOME");
    WaitForLobby(game);
  }

  // Reads the labels and not the save, so comparing two of these strings also checks how the
  // numbers are shown.
  static std::string Counters() {
    return fmt::format("{} stars, {} dollars, {} diamonds", LobbyText("star/Label"), LobbyText("goldNum"),
                       LobbyText("pointNum"));
  }
};

TEST_F(Campaign, ARestartShowsWhatThreeLevelsEarned) {
  const auto note = game.DataFolder() / "counters";
  InAnEarlierRun([&] {
    PlayCampaign(game, 3);
    EXPECT_EQ(LobbyText("goldNum"), BattleDataSource::Numdispose(Player::Instance().Dollars()));
    // Written to the data folder, so the text is still there for the run that follows.
    engine::WriteFile(note, Counters());
  });
  game.LogIn();
  WaitForLobby(game);
  EXPECT_EQ(PlayerProxy::Instance().maxlevel(), 3);
  EXPECT_GT(Player::Instance().Dollars(), 0);
  EXPECT_EQ(Counters(), engine::ReadFile(note));
}

TEST_F(Campaign, ADoubleTapOnPlayStartsOneBattleWithTheChosenItem) {
  constexpr int kExtraBullets = 1;
  game.Boot();
  const_cast<corvane::LevelDefine*>(Tables().GetLevelByID(2))->requireItems = {kExtraBullets};
  // Two are given so that a double payment shows: one battle leaves 1, two would leave 0.
  Player::Instance().AddLevelItem(kExtraBullets, 2);
  OpenPanelOf(2);
  int loads = 0;
  // Adds 1 for a shooting scene and 0 for others, so loads counts battles started from here on.
  engine::Scenes::Loaded().Add(&corvane::Game::Instance(), [&](const std::string& scene, engine::SceneMode) {
    loads += SceneName::isShootingScene(scene);
  });
  game.Tap("ItemCell(Clone)");
  game.TapTwice("PLAY");
  WaitForBattle(game);
  Bot(game).WaitUntilReady();
  // Gives a second load time to turn up before the count is checked.
  game.RunSeconds(3);

  EXPECT_EQ(loads, 1);
  EXPECT_EQ(Player::Instance().GetLevelItemCountByID(kExtraBullets), 1);
  EXPECT_EQ(BattleDataSource::Instance().RemainingBulletCount(),
            Tables().GetChallengeDataByID(2)->ConstraintValue + Tables().GetLevelItemByID(kExtraBullets)->itemParam1);
}

TEST_F(Campaign, ALostLevelIsOfferedAgain) {
  game.Boot();
  OpenPanelOf(2);
  StartOfferedLevel(game);
  // Misses on purpose, so the level is lost and maxlevel stays at 1.
  Bot(game).ShootTheSky();
  LeaveBattle(game);
  WaitForLobby(game);
  game.WaitToSee("LEVEL 2");
  StartOfferedLevel(game);
  EXPECT_EQ(PlayerProxy::Instance().maxlevel(), 1);
  QuitBattle();
  // After quitting, unlike after losing, the lobby opens no level panel.
  EXPECT_FALSE(game.CanTap("PLAY"));
  EXPECT_TRUE(game.CanTap("WEAPONS"));
}

TEST_F(Campaign, TheFreeReelLendsAWeaponThatTheLobbyTakesBack) {
  constexpr int kFreeReelLevel = 13;
  game.Boot();
  const Global::WeaponType type{Tables().GetLevelByID(kFreeReelLevel)->fittedWeapon};
  // Noted before the spin; the weapon in use must differ from it in battle and equal it again in
  // the lobby.
  const int own = Player::Instance().GetWeaponInUse(type);
  OpenPanelOf(kFreeReelLevel);
  game.RunSeconds(3);
  game.Shot("reel");
  game.Tap("Spin");
  game.RunSeconds(6);
  game.Shot("reel_prize");
  StartOfferedLevel(game);
  Bot(game).WaitUntilReady();
  game.RunSeconds(3);
  game.Shot("reel_battle");
  const int lent = Player::Instance().GetWeaponInUse(type);
  EXPECT_NE(lent, own);

  QuitBattle();
  EXPECT_EQ(Player::Instance().GetWeaponInUse(type), own);
  EXPECT_FALSE(Player::Instance().IsWeaponOwn(lent));
}

TEST_F(Campaign, ABoughtAndUpgradedWeaponGoesIntoBattleAfterARestart) {
  constexpr int kKestrel = 31, kKestrelsFirstPower = 140;
  InAnEarlierRun([&] {
    PlayCampaign(game, 3);
    // As if saved up over the levels that lead to it.
    Player::Instance().SetDollars(2 * Tables().GetWeaponByid(kKestrel)->price, "saved up");
    // The order matters: the offered level's panel is closed first, and the rifle has to be bought
    // before it can be equipped.
    for (const char* button : {"Box/Close", "WEAPONS", "RIFLES", "Kestrel", "GoldBuyBtn", "CONFIRM", "EquipBtn"}) {
      game.Tap(button);
    }
    for (const char* button : {"UPGRADE", "Barrel", "GreenBtn", "CONFIRM"}) {
      game.RunSeconds(1);
      game.Tap(button);
    }
    game.WaitToSee("LV.2");
  });
  game.Boot();
  OpenLobby(game);
  TapLevel(game, 3);
  StartOfferedLevel(game);
  Bot(game).WaitUntilReady();
  EXPECT_EQ(BattlePlayer().Weapon()->id, kKestrel);
  // More than the first power means that the upgrade came through the restart, not just the
  // purchase.
  EXPECT_GT(corvane::CacheDataClass::GetWeiLi(), kKestrelsFirstPower);
}

TEST_F(Campaign, ThePlayerCanGoFromTheShopIntoABattleAndBack) {
  PlayCampaign(game, 1);
  game.Tap("Box/Close");
  // Visits the shop before both battles, so the second visit starts from a lobby that a battle has
  // led back to.
  for (int level = 2; level <= 3; ++level) {
    game.Tap("WEAPONS");
    game.Tap("BackBtn");
    PlayCampaign(game, level);
    game.Tap("Box/Close");
  }
}

}  // namespace
}  // namespace playtest
