/*
 * Walks through the lobby as a returning player would: the map and its locks, the way back from a
 * battle, the shop, the rating prompt, free gold, the first hunt and the tabs. BootWithStars
 * prepares a save with known results and a balance of 12450, and the tours compare the lobby's
 * labels with those numbers or with the Player's own. Where a reward is animated, the save and the
 * label can differ for a while, so the order of waits and checks matters.
 */
#include "game/core/global.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/lobby/map/challenge_item.h"
#include "tools/playtest/lobby.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

using corvane::Player;

// Results go round in fours: level 1 gets a crown, 2 gold, 3 silver, 4 copper, 5 a crown again.
// Passing one level at a time lets the earlier ones keep their results, on which the star counts
// below rely. With zero levels it still boots and sets the money.
void BootWithStars(Session& game, int levels) {
  constexpr ShootPhase kResults[] = {ShootPhase::Crown, ShootPhase::Gold, ShootPhase::Silver, ShootPhase::Copper};
  game.Boot();
  for (int level = 1; level <= levels; ++level) PassLevelsUpTo(level, kResults[(level - 1) % std::size(kResults)]);
  Player::Instance().SetDollars(12450, "playtest");
  Player::Instance().SetDiamonds(80);
}

const Tour kMap("Lobby.Map", [](Session& game) {
  BootWithStars(game, 3);
  OpenLobby(game);
  game.RunSeconds(1);
  game.Shot("map");
  // Three stars are for the crown of level 1, the other five for gold and silver together.
  Expect(LobbyText("star/Label") == "8", "a crown counts three stars");

  TapLevel(game, 5);
  game.WaitToSee("Pass level 4 first");
  game.RunSeconds(1.5f);
  TapLevel(game, 4);
  game.RunSeconds(0.6f);
  game.Shot("map_pre_level");
  game.Tap("Box/Close");

  game.Tap("Settings/Gear");
  game.Tap("Strip/Music");
  game.Shot("map_settings");
  Expect(GlobalDataSource::Instance().MuteType() == Qel::Sound::MuteType::BG, "the strip mutes the music");
});

const Tour kChapter("Lobby.Chapter", [](Session& game) {
  constexpr int kScreens = 6;
  BootWithStars(game, 16);
  PassLevelsUpTo(GlobalDataSource::kFirstAnimalLevel + 1, ShootPhase::Gold);
  OpenLobby(game);
  game.RunSeconds(1);
  game.Shot("chapter_sign");
  for (int screen = 0; screen < kScreens; ++screen) {
    game.Drag(game.At(0.5f, 0.8f), game.At(0.5f, 0.2f), 1.5f);
    game.RunSeconds(1.5f);
    game.Shot(fmt::format("chapter_{}", screen));
  }
  // Level 30 is the last with a cell; CellOf gives an empty result for 31, which belongs to the
  // chapter behind the lock.
  Expect(game.Sees("CHAPTER 2") && CellOf(30) && !CellOf(31), "the map ends in the next chapter's lock");
  Expect(game.Sees("50"), "the lock shows the stars that it needs");
});

const Tour kReturn("Lobby.Return", [](Session& game) {
  BootWithStars(game, 3);
  OpenLobby(game);
  ReturnFromBattle(game, 4, ShootPhase::Crown);
  // The label must still show the balance from before the battle; it is compared with the Player's
  // real balance once the coins have landed.
  Expect(LobbyText("goldNum") == BattleDataSource::Numdispose(12450), "the counter waits for the coins");
  // The waits add up, so the pictures are taken 1.5, 3.7 and 5.2 seconds from here.
  for (const auto& [seconds, moment] : {std::pair(1.5f, "coins"), {2.2f, "trophy"}, {1.5f, "bar"}}) {
    game.RunSeconds(seconds);
    game.Shot(fmt::format("return_{}", moment));
  }
  WaitForLobby(game);
  Expect(LobbyText("goldNum") == BattleDataSource::Numdispose(Player::Instance().Dollars()), "the coins are counted");
  // Eight stars from the first three levels and three for the new crown.
  Expect(LobbyText("star/Label") == "11", "the stars are counted");
  Expect(Global::currLevel() == 5 && game.CanTap("Box/Play"), "the next level's panel is open");
});

const Tour kShop("Lobby.Shop", [](Session& game) {
  BootWithStars(game, 3);
  OpenLobby(game);
  game.Tap("WEAPONS");
  game.WaitToSee("RIFLES");
  game.RunSeconds(1);
  game.Shot("lobby_shop");
  game.Tap("BackBtn");
  WaitForLobby(game);
  game.RunSeconds(1);
  game.Shot("lobby_after_shop");
  // Opening and closing a level shows that the map takes taps again after the shop.
  TapLevel(game, 4);
  game.Tap("Box/Close");
});

const Tour kRating("Lobby.Rating", [](Session& game) {
  BootWithStars(game, 6);
  OpenLobby(game);
  TapLevel(game, 7);
  game.RunSeconds(0.6f);
  game.Shot("rating");
  game.Tap("LATER");
  game.WaitToSee("LEVEL 7");
  // This is the level at which the prompt will next appear; -1, checked below, means that it will
  // not come back.
  Expect(Global::assessmentLevel() == 25, "the prompt moves on to a later level");
  game.Tap("Box/Close");

  game.Tap("TOP/Rate");
  game.Tap("RATE IT");
  game.WaitToSee("LEVEL 7");
  Expect(Global::assessmentLevel() == -1, "a player who has rated is not asked again");
});

const Tour kFreeGold("Lobby.FreeGold", [](Session& game) {
  BootWithStars(game, 14);
  OpenLobby(game);
  game.Tap("FreeGold");
  game.TapTwice("Free/Take");
  game.RunSeconds(1);
  game.Shot("free_gold");
  // The pay is measured, not assumed. If it is 100, the advert must add 400 and end on 12950. A
  // double tap that paid twice would be caught there too, as the advert would then add only twice
  // the measured sum.
  const int pay = Player::Instance().Dollars() - 12450;
  Expect(pay > 0 && !game.CanTap("Free/Take"), "the free side pays, and then waits");
  game.Tap("Advert/Take");
  game.WatchAdvert();
  Expect(Player::Instance().Dollars() == 12450 + 5 * pay, "the advert pays four times as much");
  game.Tap("Back");
  WaitForLobby(game);
  Expect(LobbyText("goldNum") == BattleDataSource::Numdispose(12450 + 5 * pay), "the lobby shows the new balance");
});

const Tour kFirstHunt("Lobby.FirstHunt", [](Session& game) {
  BootWithStars(game, 0);
  // The ordinary level that opens the first hunt. Levels are passed up to the one before it, so
  // that the return from this level is what brings the hunt onto the map.
  const int opener = GlobalDataSource::Instance().GetJumpAnimal_Level(GlobalDataSource::kFirstAnimalLevel);
  PassLevelsUpTo(opener - 1, ShootPhase::Gold);
  OpenLobby(game);
  Expect(!CellOf(GlobalDataSource::kFirstAnimalLevel), "there is no hunt before the level that opens it");
  ReturnFromBattle(game, opener, ShootPhase::Silver);
  game.WaitToSee("Hunts wait beside the road. Each one earns a medal, and medals open the next chapter.", 15);
  game.RunSeconds(0.5f);
  game.Shot("first_hunt");
  Expect(static_cast<bool>(CellOf(GlobalDataSource::kFirstAnimalLevel)), "the hunt stands beside the road");
});

const Tour kTabs("Lobby.Tabs", [](Session& game) {
  game.options.featuresOff.push_back(corvane::ContrastTest::No_Stab);
  BootWithStars(game, 3);
  OpenLobby(game);
  game.Tap("BtnTalent");
  game.WaitToSee("Comming Soon!");
  game.Shot("tabs");
  game.Tap("BtnTargetPractice");
  WaitForLobby(game);
  TapLevel(game, 4);
  game.Tap("Box/Close");
});

}  // namespace
}  // namespace playtest
