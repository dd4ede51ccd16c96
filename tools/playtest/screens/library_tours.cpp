/*
 * Upgrades rifles from the weapon library and checks what is paid and gained, first with gold and
 * then with an advert. Both tours pass five levels, open the lobby and set the balance from the
 * rifle's own table price, so the sum left after one upgrade is known whatever that price is.
 */
#include "engine/platform/preferences.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/services/local_sdk/local_sdk.h"
#include "tools/playtest/lobby.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

const Tour kLibrary("Library.Upgrade", [](Session& game) {
  constexpr int kKestrel = 31, kLevels = 5;
  game.options.featuresOff.push_back(corvane::ContrastTest::No_Stab);
  game.Boot();
  com::tessro::LocalSdk::Instance().SetSupply(com::tessro::AdFormat::InterstitialAd, com::tessro::AdSupply::Fill);
  PassLevelsUpTo(kLevels, ShootPhase::Gold);
  corvane::Player& player = corvane::Player::Instance();
  player.SetWeaponOwn(kKestrel);
  OpenLobby(game);
  // One upgrade brings this down to 334, which is too little for the next and so leads to the
  // advert. The 9.33K awaited below fits a price of about 9000.
  player.SetDollars(Tables().GetWeaponByid(kKestrel)->price + 334, "playtest");
  engine::Preferences::SetInt("CURR_MAX_LEVEL", kLevels);  // Adverts start after a finished battle.
  game.WaitUntil("adverts are on offer", [&] { return player.GetAdDayCount() > 0; });
  game.Tap("BtnWeapon");
  game.WaitToSee("9.33K");
  game.RunSeconds(0.5f);
  game.Shot("library_1_open");

  game.Tap("Next");
  game.Tap("Card/Equip");
  Expect(player.IsWeaponInUse(kKestrel), "the chosen rifle is put in use");
  game.Tap("Card/Upgrade");
  // The bracket holds what the next upgrade will add: 155 with 15 to come turns into 170 after the
  // advert, with 10 to come.
  game.WaitToSee("155 [+15]");
  game.RunSeconds(0.15f);
  game.Shot("library_2_upgraded");
  Expect(player.Dollars() == 334 && player.GetWeaponAttributeSumLevel(kKestrel) == 1, "an upgrade costs the price");

  const int adverts = player.GetAdDayCount();
  game.Tap("Card/Upgrade");
  game.WatchAdvert();
  game.WaitToSee("170 [+10]");
  game.RunSeconds(1);
  game.Shot("library_3_advert");
  Expect(player.Dollars() == 334 && player.GetAdDayCount() == adverts - 1, "an advert stands in for missing gold");

  game.Tap("Shotguns");
  game.Tap("Next");
  game.WaitToSee("Lv.{0} Unlock");
  game.Shot("library_4_locked");
  game.Tap("Card/Close");
  game.RunSeconds(1.5f);
  game.Shot("library_5_next_level");
  game.Tap("Box/Close");
});

const Tour kStarterUpgrade("Library.StarterUpgrade", [](Session& game) {
  constexpr int kSparrow = 1, kLevels = 5;
  game.options.featuresOff.push_back(corvane::ContrastTest::No_Stab);
  game.Boot();
  PassLevelsUpTo(kLevels, ShootPhase::Gold);
  OpenLobby(game);
  corvane::Player& player = corvane::Player::Instance();
  const int price = Tables().GetWeaponByid(kSparrow)->price;
  player.SetDollars(price + 50, "playtest");
  game.Tap("BtnWeapon");
  game.WaitToSee(std::to_string(price));
  game.RunSeconds(0.5f);
  game.Shot("library_starter");
  game.Tap("Card/Upgrade");
  game.RunSeconds(0.5f);
  // The price must be above zero, since a free upgrade would leave the same 50 and prove nothing.
  Expect(price > 0 && player.Dollars() == 50 && player.GetWeaponAttributeSumLevel(kSparrow) == 1,
         "the starter rifle's upgrade costs its price too");
});

}  // namespace
}  // namespace playtest
