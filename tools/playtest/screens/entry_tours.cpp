/*
 * Checks that a level cannot start at zero stamina, that an advert refills it, and that a double
 * tap on Play starts one battle, counted by a callback.
 */
#include "game/data/save/player.h"
#include "game/lobby/entry/pre_level_panel.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

using corvane::Player;

const Tour kStamina("Stamina", [](Session& game) {
  game.Boot();
  Player::Instance().SetHp(0);
  int started = 0;
  const StartWorker worker{nullptr, [&](auto) { ++started; }};
  PreLevelPanel::Open(StageWrapperData::OfLevel(1), worker);
  game.RunSeconds(0.6f);
  game.Shot("pre_level_locked");
  game.Tap("Box/Play");
  game.WaitToSee("29:58");
  game.Shot("stamina");
  Expect(started == 0, "no level starts without stamina");

  game.Tap("Refill");
  game.WatchAdvert();
  Expect(Player::Instance().Hp() == 5 && !game.Sees("REFILL"), "the advert refills the stamina and closes the panel");
  // The same worker is passed again, so its count is still 0 and must be exactly 1 after two taps.
  PreLevelPanel::Open(StageWrapperData::OfLevel(1), worker);
  game.TapTwice("Box/Play");
  game.RunSeconds(1);
  Expect(started == 1, "a double tap starts one battle");
});

}  // namespace
}  // namespace playtest
