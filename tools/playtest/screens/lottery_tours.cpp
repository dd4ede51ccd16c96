/*
 * Draws lottery cards for gold, for an advert and after a restart, and checks the balance, the
 * fragments won and the twelve hour wait between free draws. OpenLottery sets the exact balance
 * just before the lottery is opened. Fragment counts are taken before and after a draw and
 * compared id by id, while the wait is tested by moving the engine's clock instead of letting time
 * pass.
 */
#include <map>

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/scenes.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/rewards/lottery/lottery_reward_item.h"
#include "game/rewards/lottery/ui_get_lottery_reward.h"
#include "game/services/local_sdk/advert_card.h"
#include "tools/playtest/lobby.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

using corvane::Player;

void OpenLottery(Session& game, int dollars) {
  game.options.featuresOn.push_back(corvane::ContrastTest::LOTTERY_10);
  game.Boot();
  PassLevelsUpTo(4, ShootPhase::Gold);
  OpenLobby(game);
  Player::Instance().SetDollars(dollars, "playtest");
  game.Tap("BOTTOM/Lottery");
}

/// Of each weapon and piece of equipment that a card can pay, by its id.
std::map<int, int> FragmentsOfEach() {
  std::map<int, int> counts;
  for (const auto& row : Tables().RewardDatas) {
    // Weapons and equipment keep their fragments in separate counts, and adding the two saves
    // asking which kind an id is. The total is assigned, so an id found in several rows is not
    // counted twice.
    counts[row.RewardID] =
        Player::Instance().GetFragmentCounts(row.RewardID) + Player::Instance().GetEquipmentFragments(row.RewardID);
  }
  return counts;
}

/// The most fragments that are kept of a weapon or piece of equipment.
int MostFragments(int id) {
  // An id without a weapon row is taken for equipment, and must then have a row there.
  const auto* weapon = Tables().GetWeaponByid(id);
  return weapon ? weapon->maxFragmentCount : Tables().GetMateEquipmentByID(id)->maxFragmentCount;
}

void Collect(Session& game) {
  game.Tap("COLLECT");
  game.WaitUntil("the cards have left", [&] { return game.CanTap("Back"); });
}

const Tour kDraws("Lottery.Draws", [](Session& game) {
  // This is too little for ten cards but enough for three, which cost 1500 and leave 500.
  OpenLottery(game, 2000);
  game.RunSeconds(0.5f);
  game.Shot("lottery");
  game.Tap("Ten/Odds");
  game.Shot("lottery_odds");
  Expect(game.Sees("16.00%"), "the odds are listed");
  game.TapAt(game.At(0.5f, 0.9f));
  game.Tap("Ten/Buy");
  game.WaitToSee("Gold Shortage!");

  const auto before = FragmentsOfEach();
  game.TapTwice("Three/Buy");
  // Counted right after the tap, before the cards have been shown, because the fragments must be
  // in the save by then.
  const auto drawn = FragmentsOfEach();
  int won = 0;
  for (const auto& [id, count] : drawn) won += count - before.at(id);
  Expect(Player::Instance().Dollars() == 500 && won >= 3, "three cards are paid for, and pay at once");
  game.RunSeconds(1.5f);
  game.Shot("lottery_three");
  const auto places = engine::Scenes::FindFirst<UIGetLotteryReward>()->Object().Find("Places");
  const auto cards = engine::Scenes::FindAll<LotteryRewardItem>();
  // A card may lie on any child of Places, so the check does not depend on which card goes where.
  Expect(cards.size() == 3 &&
             std::ranges::all_of(cards,
                                 [&](const auto& card) {
                                   return std::ranges::any_of(std::views::iota(0, places->ChildCount()), [&](int i) {
                                     return glm::distance(card->Object().Position(), places->ChildAt(i)->Position()) <
                                            0.001f;
                                   });
                                 }),
         "each card lands exactly on its place");
  game.Tap("Double");
  game.WatchAdvert();
  Collect(game);
  // Every card pays once more, but no more is kept than the most.
  const bool doubled = std::ranges::all_of(FragmentsOfEach(), [&](const auto& entry) {
    const auto& [id, count] = entry;
    // An id that went from 10 to 12 in the draw must now stand at 14, or at its most if that is
    // less. One that was not drawn has a difference of zero and must be unchanged.
    return count == std::min(before.at(id) + 2 * (drawn.at(id) - before.at(id)), MostFragments(id));
  });
  Expect(doubled, "an advert doubles the cards, up to the most that is kept");

  game.Tap("10 FREE CARDS");
  game.WatchAdvert();
  game.RunSeconds(3);
  game.Shot("lottery_ten");
  Collect(game);
  game.Shot("lottery_wait");
  // The seconds are left out of the text, so the check holds during the first minute of the twelve
  // hours.
  Expect(Player::Instance().Dollars() == 500 && game.Sees("11:59:"), "the free draw costs nothing, and then waits");
  game.Tap("Back");
  game.Tap("BOTTOM/Lottery");
  game.WaitToSee("11:59:");
  engine::WallClock::Advance(12 * 60 * 60);
  game.RunFrames(2);
  Expect(!game.Sees("11:59:"), "the wait ends");
});

const Tour kGoldCards("Lottery.GoldCards", [](Session& game) {
  OpenLottery(game, 5000);
  // Fills up every reward that a card could pay in fragments, so that gold is all that remains.
  // The 3000 at the end is the balance after both the price and the gold won.
  for (const auto& row : Tables().RewardDatas) {
    if (const auto* weapon = Tables().GetWeaponByid(row.RewardID)) {
      Player::Instance().SetFragmentCounts(row.RewardID, weapon->maxFragmentCount);
    } else {
      Player::Instance().AddEquipmentFragments(row.RewardID,
                                               Tables().GetMateEquipmentByID(row.RewardID)->maxFragmentCount);
    }
  }
  game.Tap("Ten/Buy");
  game.RunSeconds(3);
  game.Shot("lottery_gold");
  Collect(game);
  Expect(Player::Instance().Dollars() == 3000, "with nothing left to win, every card is gold");
});

const Tour kFreeDrawWaitsAcrossARestart("Lottery.FreeDrawWaitsAcrossARestart", [](Session& game) {
  const auto clockFile = game.DataFolder() / "clock-at-quit";
  // The first draw happens in a process of its own, so nothing held in memory can carry the wait
  // over. The time of quitting has to come back through a file for the same reason.
  const bool drew = InOwnProcess([&] {
    OpenLottery(game, 0);
    game.Tap("10 FREE CARDS");
    game.WatchAdvert();
    game.RunSeconds(3);
    Collect(game);
    game.WaitToSee("11:59:");
    game.Quit();
    return engine::WriteFile(clockFile, std::to_string(engine::WallClock::UnixSeconds()));
  });
  Expect(drew, "the free draw is taken before the restart");
  engine::WallClock::Set(std::stod(engine::ReadFile(clockFile).value()));
  // The other process has written the preferences, so they are read again before the lottery
  // opens. The clock goes on by one hour from the moment of quitting, which turns 11:59 into
  // 10:59.
  engine::Preferences::Reload();
  engine::WallClock::Advance(60 * 60);

  OpenLottery(game, 0);
  game.WaitToSee("10:59:");
  game.RunSeconds(0.5f);
  game.Shot("lottery_wait_after_restart");
  // A tap during the wait must neither start an advert nor move the stored time of the last draw.
  const int drawnAt = Player::Instance().GetLastLottery10Time();
  game.Tap("Free");
  game.RunSeconds(1);
  Expect(!com::tessro::AdvertCard::IsShowing() && Player::Instance().GetLastLottery10Time() == drawnAt,
         "the free draw still waits");
});

}  // namespace
}  // namespace playtest
