#include <malloc.h>

#include "engine/base/lifetime.h"
#include "engine/message/bus.h"
#include "engine/routine/routines.h"
#include "engine/tween/tween.h"
#include "game/data/save/player.h"
#include "game/ui/timers/timer_system_manager.h"
#include "tests/support/playthrough.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/campaign.h"
#include "tools/playtest/lobby.h"

namespace playtest {
namespace {

/// What a long session could pile up.
struct Census {
  int objects = 0;
  int listeners = 0;
  int routines = 0;
  int tweens = 0;
  int timers = 0;
  double heapMegabytes = 0;
};

std::ostream& operator<<(std::ostream& out, const Census& census) {
  return out << census.objects << " objects, " << census.listeners << " listeners, " << census.routines << " routines, "
             << census.tweens << " tweens, " << census.timers << " timers, " << census.heapMegabytes << " MB";
}

class Endurance : public Playthrough {
 protected:
  /// Plays the level from the lobby and comes back to it, as a player does.
  void PlayOnce(int level) {
    TapLevel(game, level);
    StartOfferedLevel(game);
    Bot(game).PlayToWin();
    LeaveBattle(game);
    WaitForLobby(game);
    // The lobby offers the next level; this player goes back to the same one.
    if (game.RunUntil([&] { return game.CanTap("Box/Close"); }, 3)) game.Tap("Box/Close");
    WaitForLobby(game);
  }

  Census Count() {
    game.RunSeconds(3);  // What the battle left is freed after its last callbacks.
    malloc_trim(0);
    return {engine::Tracked::InMemory(),
            engine::Bus::ListenerCount(),
            engine::Routines::Count(),
            engine::Tween::RunningCount(),
            Ludra::TimerSystemManager::Instance().Count(),
            static_cast<double>(mallinfo2().uordblks) / (1 << 20)};
  }
};

// The first battle fills caches and pools; after the second, the lobby holds as much as it ever will.
TEST_F(Endurance, AfterFiftyBattlesTheLobbyHoldsWhatItHeldAfterTheSecond) {
  constexpr int kLevel = 6, kBattles = 50;
  constexpr double kHeapSlackMegabytes = 1;
  game.Boot();
  PassLevelsUpTo(kLevel - 1, ShootPhase::Gold);
  OpenLobby(game);
  Census second;
  int dollarsAfterSecond = 0;
  for (int battle = 1; battle <= kBattles; ++battle) {
    PlayOnce(kLevel);
    if (battle == 2) second = Count(), dollarsAfterSecond = corvane::Player::Instance().Dollars();
  }
  const Census last = Count();
  SCOPED_TRACE(testing::Message() << "after the second: " << second << "; after the last: " << last);
  EXPECT_GT(corvane::Player::Instance().Dollars(), dollarsAfterSecond) << "every battle was won and paid";
  EXPECT_LE(last.objects, second.objects);
  EXPECT_LE(last.listeners, second.listeners);
  EXPECT_LE(last.routines, second.routines);
  EXPECT_LE(last.tweens, second.tweens);
  EXPECT_LE(last.timers, second.timers);
  EXPECT_LE(last.heapMegabytes, second.heapMegabytes + kHeapSlackMegabytes);
}

}  // namespace
}  // namespace playtest
