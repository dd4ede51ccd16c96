/*
 * Drives the two unlock panels, in three dimensions and flat, and the progress track. They are
 * spawned from their templates over a hidden lobby, so no level has to be won to see them. A tour
 * sets the dollars first, fills the panel through BatchActive, OnShow or RewardCurrency, and then
 * taps its buttons. The save shows whether a weapon is inactive, in stock or owned, and the panels
 * must never move an owned one back.
 */
#include "engine/platform/preferences.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scenes.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/shell/game_view.h"
#include "game/progression/unlocks/unlock_panel.h"
#include "game/progression/unlocks/unlock_panel_3d.h"
#include "game/progression/unlocks/unlock_progress_info.h"
#include "tools/playtest/lobby.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

using corvane::Player;

constexpr int kKestrel = 31, kMagpie = 17, kHeron = 33;

// A weapon is inactive, in stock or owned, and being in stock shows as neither of the other two.
bool InStock(int weapon) {
  return !Player::Instance().IsWeaponInactive(weapon) && !Player::Instance().IsWeaponOwn(weapon);
}

/// The older win panel that holds these covers the whole lobby.
void OpenCoveredLobby(Session& game, int dollars) {
  game.Boot();
  PassLevelsUpTo(10, ShootPhase::Gold);
  OpenLobby(game);
  GameView::root->SetActive(false);
  // Comes last, so nothing that happens while booting or passing levels can change the amount the
  // tour counts from.
  Player::Instance().SetDollars(dollars, "playtest");
}

// Needs the tables, so a tour that passes a price to OpenCoveredLobby has to boot before that
// call: arguments are worked out before the function's own Boot runs.
int PriceOf(int weapon) { return Tables().GetWeaponByid(weapon)->price; }

const Tour kCarousel("Unlocks.Carousel", [](Session& game) {
  // What is left after buying the first weapon. It must stay below the price of kHeron, as the
  // last page is there to show a weapon that cannot be paid for.
  constexpr int kChange = 600;
  game.Boot();
  OpenCoveredLobby(game, PriceOf(kKestrel) + kChange);
  // Owned before the panel is filled, so the three pages show three cases: a weapon to buy, one
  // already owned and one too dear.
  Player::Instance().SetWeaponOwn(kMagpie);
  const auto panel = engine::Spawn("UnPack/UnlockPanel3D")->Get<UnlockPanel3D>();
  panel->BatchActive({kKestrel, kMagpie, kHeron});
  panel->PopupAni();
  game.RunSeconds(1.2f);
  game.Shot("unlock_carousel");
  Expect(InStock(kKestrel) && InStock(kHeron) && Player::Instance().IsWeaponOwn(kMagpie),
         "the new weapons are put in stock, and an owned one stays owned");
  // The mark is kept in the preferences under the weapon's name. Being shown writes -1, and the
  // flat panel's purchase further down writes 1.
  Expect(engine::Preferences::GetInt(Tables().GetWeaponByid(kKestrel)->name) == -1, "each is marked as shown");
  Expect(game.Sees("Kestrel") && game.Sees(std::to_string(PriceOf(kKestrel))) && !game.Sees("CONTINUE"),
         "the first page offers its weapon");

  game.Tap("Panel/Buy");
  game.RunSeconds(0.3f);
  game.Shot("unlock_carousel_bought");
  Expect(Player::Instance().Dollars() == kChange && Player::Instance().IsWeaponOwn(kKestrel) && game.Sees("CONTINUE"),
         "a purchase charges once, and the page then leads on");

  game.Tap("Bar/Next");
  game.RunSeconds(0.6f);
  Expect(game.Sees("Magpie") && game.Sees("CONTINUE") && !game.Sees(std::to_string(PriceOf(kMagpie))),
         "an owned weapon is not for sale");
  game.Tap("Bar/Next");
  game.RunSeconds(0.6f);
  game.Shot("unlock_carousel_last");
  Expect(game.Sees("Heron") && game.Sees("CONTINUE"), "a weapon that costs more than the balance leads on");
  // The same button that bought on the first page. As this page reads CONTINUE, it closes the
  // panel and leaves the 600 dollars alone.
  game.Tap("Panel/Buy");
  game.RunSeconds(0.3f);
  Expect(!engine::Scenes::FindFirst<UnlockPanel3D>() && Player::Instance().Dollars() == kChange && InStock(kHeron),
         "leading on closes the panel and charges nothing");
});

const Tour kCarouselMoney("Unlocks.CarouselMoney", [](Session& game) {
  OpenCoveredLobby(game, 100);
  const auto panel = engine::Spawn("UnPack/UnlockPanel3D")->Get<UnlockPanel3D>();
  // The lobby opened with 100 dollars, so 500 more must make 600. The diamonds are compared with
  // the bare 5, so the save must start with none.
  panel->RewardCurrency(500, 5);
  game.RunSeconds(2.5f);
  game.Shot("unlock_money");
  game.Tap("COLLECT");
  game.RunSeconds(3);
  Expect(Player::Instance().Dollars() == 600 && Player::Instance().Diamonds() == 5, "the settlement pays the amounts");
  Expect(!engine::Scenes::FindFirst<UnlockPanel3D>(), "and closes the panel once they are taken");
});

const Tour kFlatUnlock("Unlocks.Flat", [](Session& game) {
  game.Boot();
  // This reference is used after OpenCoveredLobby has booted again, so the row must stay in place
  // through a second Boot.
  const auto& kestrel = *Tables().GetWeaponByid(kKestrel);
  OpenCoveredLobby(game, kestrel.price);
  auto panel = engine::Spawn("UnPack/UnLockPanel")->Get<UnlockPanel>();
  panel->OnShow(kestrel, "Kestrel");
  panel->PopupAni(false);
  game.RunSeconds(0.6f);
  game.Shot("unlock_flat");
  // The balance equals the price, the edge where a purchase must still go through. The second tap
  // must find nothing left to buy.
  game.TapTwice("Single/Buy");
  game.RunSeconds(0.3f);
  Expect(Player::Instance().Dollars() == 0 && Player::Instance().IsWeaponInUse(kKestrel) &&
             engine::Preferences::GetInt(kestrel.name) == 1,
         "with the exact price the weapon is bought, equipped and marked, once");

  // A fresh panel for a weapon that is now owned. OnShow puts new weapons in stock, and this one
  // must not fall back to that.
  panel = engine::Spawn("UnPack/UnLockPanel")->Get<UnlockPanel>();
  panel->OnShow(kestrel, "Kestrel");
  panel->PopupAni(false);
  game.RunSeconds(0.6f);
  Expect(Player::Instance().IsWeaponOwn(kKestrel) && !game.CanTap("Single/Buy"),
         "shown again, an owned weapon stays owned and is not offered");
  game.Tap("Single/Close");

  panel = engine::Spawn("UnPack/UnLockPanel")->Get<UnlockPanel>();
  // Puts the owned weapon between two new ones, so it is passed over in the middle of the list and
  // not just at an end.
  panel->BatchActive({kMagpie, kKestrel, kHeron});
  // True pops up the list that BatchActive filled; the single weapon above was shown with false.
  panel->PopupAni(true);
  game.RunSeconds(0.6f);
  game.Shot("unlock_flat_list");
  Expect(game.Sees("Magpie") && game.Sees("Heron") && InStock(kMagpie) && InStock(kHeron) &&
             Player::Instance().IsWeaponOwn(kKestrel),
         "the list shows each weapon in stock, and leaves an owned one owned");
  game.Tap("Batch/Ok");
  game.RunSeconds(0.3f);
  Expect(!engine::Scenes::FindFirst<UnlockPanel>(), "the list closes");
});

const Tour kFlatUnlockMoney("Unlocks.FlatMoney", [](Session& game) {
  OpenCoveredLobby(game, 100);
  const auto panel = engine::Spawn("UnPack/UnLockPanel")->Get<UnlockPanel>();
  panel->RewardCurrency(400, 3);
  game.RunSeconds(2.5f);
  game.Shot("unlock_flat_money");
  // The balance is still 100 although the full 400 is on screen, so the payment hangs on the tap
  // and not on the end of the count.
  Expect(game.Sees("400") && Player::Instance().Dollars() == 100, "the amount counts up, paying nothing yet");
  game.TapTwice("COLLECT");
  game.RunSeconds(3);
  game.Shot("unlock_flat_money_paid");
  // Both buttons take the same amount, so a tap on one has to disable the other too.
  Expect(!game.CanTap("Box/Double") && !game.CanTap("COLLECT"), "once taken, neither button takes the amount again");
  Expect(Player::Instance().Dollars() == 500 && Player::Instance().Diamonds() == 3,
         fmt::format("the settlement pays 400 dollars and 3 diamonds once, not {} and {}",
                     Player::Instance().Dollars() - 100, Player::Instance().Diamonds()));
  Expect(!engine::Scenes::FindFirst<UnlockPanel>(), "and then closes the flat panel, which has no way on of its own");
});

const Tour kTrack("Unlocks.Track", [](Session& game) {
  OpenCoveredLobby(game, 0);
  const auto board = engine::Spawn("Unlock/ProgressTrack");
  const auto track = board->GetInChildren<UnlockProgressInfo>();
  // The result is the level's place in its block, counted from 0. Levels 11 and 81 both open a
  // block and give 0.
  Expect(track->SetButtonInfo(11) == 0, "level 11 stands at the start of its block");
  game.RunSeconds(0.5f);
  game.Shot("unlock_track");
  // Searches the board again at each call by the end of the name, so 3 finds "Level3". It holds
  // the board by reference and must not be called once the board is destroyed.
  const auto milestone = [&](int n) { return board->FindAllEndingIn(fmt::format("Level{}", n)).at(0); };
  Expect(game.Sees("13") && game.Sees("16") && game.Sees("19") && milestone(3)->Child("Box")->IsActive() == false,
         "its milestones are 13, 16 and 19");
  Expect(track->PlayAni(TreasureBoxAni::CoverOpen) > 0, "the cover opens");
  game.RunSeconds(0.7f);

  Expect(track->SetButtonInfo(81) == 0 && board->FindAllEndingIn("Chest/Box").at(0)->IsActive(),
         "above level 80 the chest is a box");
  game.RunSeconds(0.3f);
  game.Shot("unlock_track_81");
  track->SetButtonInfo(425);
  Expect(!milestone(3)->IsActive(), "a milestone above the last level is hidden");
  // The tour spawned the board by itself and no button closes it, so it has to be removed here.
  board->Destroy();
});

}  // namespace
}  // namespace playtest
