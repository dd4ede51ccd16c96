/*
 * Takes the slot machine to the point where a second draw is offered for an advert, then tries the
 * ways that advert can end: skipped, watched, or finished after the machine has closed. The
 * outcome is read from the player's keys, the machine's button and phase, and the SDK calls that
 * were logged. OpenAtTheAdvert leaves no keys, so any key seen later would come from the advert.
 */
#include "engine/scene/object_template.h"
#include "engine/scene/scenes.h"
#include "game/data/save/player.h"
#include "game/rewards/slot_machine/slot_machine_reward.h"
#include "game/rewards/slot_machine/slot_machine_view.h"
#include "game/services/local_sdk/advert_card.h"
#include "tests/support/playthrough.h"
#include "tests/support/sdk_calls.h"
#include "tools/playtest/lobby.h"

namespace {

using namespace playtest;
using corvane::Player;
using engine::Scenes;

class SlotMachine : public Playthrough {
 protected:
  /// Opens the machine with three keys and plays the key draw through to its second chance.
  engine::Ref<SlotMachineView> OpenAtTheAdvert() {
    game.Boot();
    PassLevelsUpTo(10, ShootPhase::Gold);
    OpenLobby(game);
    Player::Instance().SetKeys(3);
    const auto view = engine::Spawn(SlotMachineView::kTemplate)->Get<SlotMachineView>();
    game.RunSeconds(1);
    game.Tap("SlotMachine(Clone)/Draw");
    game.WaitUntil("the draw's rewards", [] { return static_cast<bool>(Scenes::FindFirst<SlotMachineReward>()); }, 30);
    game.RunSeconds(2);
    // This offer does not always appear, so it is tapped only when it is there.
    if (game.CanTap("LATER")) game.Tap("LATER");
    game.Tap("SlotMachineReward(Clone)/Get");
    game.RunSeconds(0.5f);
    return view;
  }

  // Take empties the list, so each call counts only the successes since the one before.
  static long Successes(SdkCalls& sdk) {
    return std::ranges::count_if(
        sdk.Take(), [](const std::string& call) { return call.find("EVT_REWARDEDAD_SUCCESS") != std::string::npos; });
  }
};

TEST_F(SlotMachine, OnlyAWatchedAdvertIsLoggedAndItsKeysAreSpentAtOnce) {
  const auto view = OpenAtTheAdvert();
  ASSERT_EQ(view->ButtonState(), SlotMachineView::LotteryType::Ad);
  // Listens only from here on, so nothing logged while the machine was opened is counted.
  SdkCalls sdk;
  game.Tap("SlotMachine(Clone)/Draw");
  game.SkipAdvert();
  game.RunSeconds(0.5f);
  EXPECT_EQ(Successes(sdk), 0);
  EXPECT_EQ(Player::Instance().Keys(), 0);
  EXPECT_TRUE(game.CanTap("SlotMachine(Clone)/Draw")) << "a failed advert can be tried again";

  game.Tap("SlotMachine(Clone)/Draw");
  game.WatchAdvert();
  EXPECT_EQ(Successes(sdk), 1);
  game.RunSeconds(2.5f);
  EXPECT_EQ(Player::Instance().Keys(), 0) << "three keys added and three spent";
  EXPECT_NE(view->Phase(), SlotMachineView::LotteryStatus::None) << "the second draw spins";
}

TEST_F(SlotMachine, AnAdvertThatComesTooLateToAClosedMachineGivesNothing) {
  const auto view = OpenAtTheAdvert();
  game.Tap("SlotMachine(Clone)/Draw");
  // The machine must close while the advert is on screen, so that the advert ends with no machine
  // to return to.
  game.WaitUntil("an advert", [] { return com::tessro::AdvertCard::IsShowing(); });
  view->OnClose();
  // One second more than the advert's full length, so it has run out by the checks.
  game.RunSeconds(com::tessro::AdvertCard::kSeconds + 1);
  EXPECT_FALSE(Scenes::FindFirst<SlotMachineView>());
  EXPECT_EQ(Player::Instance().Keys(), 0);
}

}  // namespace
