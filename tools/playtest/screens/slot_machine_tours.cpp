/*
 * Plays the slot machine from the lobby by its buttons and checks each finished draw against the
 * save. OpenMachine sets up the save and the view, and a tour then pulls the lever. ExpectDrawPays
 * notes the balances while the spins still run, adds the records of the cells that WonBy finds for
 * the draw, and compares the sum with the balances once the reward panel is open. It waits for a
 * draw but does not start one, so the tap on the lever has to come first.
 */
#include <map>
#include <set>

#include "engine/scene/object_template.h"
#include "engine/scene/scenes.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/rewards/slot_machine/slot_machine_item.h"
#include "game/rewards/slot_machine/slot_machine_reward.h"
#include "game/rewards/slot_machine/slot_machine_view.h"
#include "tools/playtest/lobby.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

using corvane::Player;
using engine::Scenes;

// Sets the keys after booting and passing the levels, so the count the caller asked for is the
// last one written before the view is spawned. The second of run time lets the view settle, as
// callers read its Records and Targets straight away. kFewRewards boots before it calls this, so
// the weapons it has marked as owned must outlast a second Boot.
engine::Ref<SlotMachineView> OpenMachine(Session& game, int keys) {
  constexpr int kLevel = 10;
  game.Boot();
  PassLevelsUpTo(kLevel, ShootPhase::Gold);
  OpenLobby(game);
  Qel::Data::PlayerProxy::Instance().param.choosenFieldID = kLevel;
  Player::Instance().SetKeys(keys);
  const auto view = engine::Spawn(SlotMachineView::kTemplate)->Get<SlotMachineView>();
  game.RunSeconds(1);
  return view;
}

/// What the save holds of everything that a cell can give.
std::map<std::pair<RewardItemType, int>, int> Holdings(const std::vector<RewardItemData>& records) {
  std::map<std::pair<RewardItemType, int>, int> held;
  for (const auto& record : records) {
    const Player& player = Player::Instance();
    // Dollars are one balance whatever the cell's Id, so they share the key 0; the other types
    // have a count for each Id. Two dollar cells write the same balance to one entry twice, which
    // does no harm. ExpectDrawPays builds its keys by the same rule, and the two must stay alike.
    int& amount = held[{record.Type, record.Type == RewardItemType::Dollars ? 0 : record.Id}];
    switch (record.Type) {
      case RewardItemType::Dollars: amount = player.Dollars(); break;
      case RewardItemType::WeaponFagments: amount = player.GetFragmentCounts(record.Id); break;
      case RewardItemType::MateFragments: amount = player.GetEquipmentFragments(record.Id); break;
      case RewardItemType::LevelItem: amount = player.GetLevelItemCountByID(record.Id); break;
      case RewardItemType::None: break;
    }
  }
  return held;
}

/// The records of the cells that a draw's spins stop on, in spin order.
std::vector<RewardItemData> WonBy(const SlotMachineView& view, int firstTarget) {
  std::vector<RewardItemData> won;
  const auto cells = view.Object().GetAllInChildren<SlotMachineItem>();
  // The tours pass 0 for the first draw and 3 for the second, so three spins read targets 0 to 2
  // and then 3 to 5. Targets must already hold that many entries.
  for (int i = firstTarget; i < firstTarget + SlotMachineView::MaxPlayCount; ++i) {
    for (const auto& cell : cells) {
      // A target without a matching cell adds no record, and the check for three records in
      // ExpectDrawPays then fails.
      if (cell->Id == view.Targets()[i]) won.push_back(cell->Data);
    }
  }
  return won;
}

/// Plays a draw to its reward panel and checks that exactly the three won cells were paid.
void ExpectDrawPays(Session& game, const SlotMachineView& view, int firstTarget, std::string_view shot) {
  const auto won = WonBy(view, firstTarget);
  // Has to be read before the draw is paid. Were the reward already in these balances, the sum
  // below would count it twice.
  const auto before = Holdings(view.Records());
  const auto close = view.Object().Child("Close");
  // Either sign ends the wait, so a close button that appears too early fails the next check
  // instead of being overlooked.
  game.WaitUntil("the three spins", [&] { return Scenes::FindFirst<SlotMachineReward>() || close->IsActive(); }, 30);
  Expect(Scenes::FindFirst<SlotMachineReward>() && close->IsActive(),
         "the close button shows only once the reward panel has opened");
  auto expected = before;
  for (const auto& record : won) {
    // Adds up wins that share a key: from 500 dollars, cells of 100 and 200 bring the entry to 600
    // and then 800. The comparison below covers the records of the whole machine, so paying for a
    // cell that was not won fails as well.
    expected[{record.Type, record.Type == RewardItemType::Dollars ? 0 : record.Id}] += record.Count;
  }
  Expect(won.size() == 3 && Holdings(view.Records()) == expected, "the draw pays exactly its three cells");
  game.RunSeconds(1.8f);
  game.Shot(shot);
  // Tapped only when it is on offer, so the helper serves draws with and without that button.
  if (game.CanTap("LATER")) game.Tap("LATER");
  game.Tap("SlotMachineReward(Clone)/Get");
  game.RunSeconds(0.5f);
}

const Tour kThreeSpins("SlotMachine.ThreeSpins", [](Session& game) {
  const auto view = OpenMachine(game, 3);
  game.Shot("slot_machine");
  std::set<std::pair<RewardItemType, int>> ids;
  // The Id counts for dollars here, unlike in Holdings, so two dollar cells pass as different
  // rewards only if their ids differ.
  for (const auto& record : view->Records()) ids.insert({record.Type, record.Id});
  Expect(view->Records().size() == 12 && ids.size() == 12 &&
             std::set(view->Targets().begin(), view->Targets().end()).size() == 6,
         "every cell has a reward of its own, and six different cells are to be won");

  game.Tap("Draw");
  game.RunSeconds(1.5f);
  Expect(Player::Instance().Keys() == 0 && !game.CanTap("Close"), "three keys pull the lever, and the way out hides");
  game.RunSeconds(2);
  game.Shot("slot_machine_spinning");
  // Comes about 3.5 seconds after the pull and needs the reels to be still turning. Spins shorter
  // than that would break this check.
  game.TapTwice("Draw");
  game.RunSeconds(0.3f);
  Expect(game.Sees("IN THE DRAWINGS"), "a tap while it spins only says so");
  ExpectDrawPays(game, *view, 0, "slot_machine_reward");
  Expect(view->ButtonState() == SlotMachineView::LotteryType::Ad, "an advert buys a second draw");

  game.Tap("Draw");
  game.WatchAdvert();
  // The second draw takes up the targets after the first three, so it wins cells that the first
  // draw did not.
  ExpectDrawPays(game, *view, 3, "slot_machine_second_reward");
  Expect(Player::Instance().Keys() == 0 && view->ButtonState() == SlotMachineView::LotteryType::Over,
         "the advert's keys are spent on its draw");
  game.Shot("slot_machine_over");
  game.Tap("Draw");
  game.RunSeconds(0.3f);
  Expect(!Scenes::FindFirst<SlotMachineView>(), "after both draws the button closes the machine");
});

const Tour kNoKeys("SlotMachine.NoKeys", [](Session& game) {
  // One key short of a draw. The button gives the same message as during a spin, so the unchanged
  // key count is what proves that no draw began.
  OpenMachine(game, 2);
  Expect(game.CanTap("Close"), "with too few keys the machine can only be closed");
  game.Tap("Draw");
  game.RunSeconds(0.3f);
  Expect(game.Sees("IN THE DRAWINGS") && Player::Instance().Keys() == 2, "the lever does not move");
  game.Tap("Close");
  game.RunSeconds(0.3f);
  Expect(!Scenes::FindFirst<SlotMachineView>(), "the close button closes it");
});

const Tour kFewRewards("SlotMachine.FewRewards", [](Session& game) {
  game.options.featuresOff.push_back(corvane::ContrastTest::USE_LEVEL_ITEM);
  game.options.featuresOff.push_back(corvane::ContrastTest::ADD_GAMEMATE);
  game.Boot();
  int left = 2;
  for (const auto& row : Tables().Weapon) {
    // The count drops only for a common weapon that is still inactive, as && stops before it
    // otherwise. It reads 2, 1 and then 0, so the first two such weapons stay inactive and the
    // later ones become owned.
    if (row.isCommon > 0 && Player::Instance().IsWeaponInactive(row.id) && left-- <= 0)
      Player::Instance().SetWeaponOwn(row.id);
  }
  const auto view = OpenMachine(game, 3);
  std::set<std::pair<RewardItemType, int>> ids;
  int fragments = 0;
  for (const auto& record : view->Records()) {
    ids.insert({record.Type, record.Id});
    fragments += record.Type == RewardItemType::WeaponFagments;
  }
  Expect(fragments <= 2 && view->Records().size() == 12 && ids.size() == 12,
         "with few weapons to win the other cells get dollars, each under an id of its own");
  game.Tap("Draw");
  ExpectDrawPays(game, *view, 0, "slot_machine_few");
});

}  // namespace
}  // namespace playtest
