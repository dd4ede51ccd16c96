/*
 * Plays animal hunts as a player would and checks a wrong kill, a thermal battery, a hit on the
 * heart, bolting animals and a clock that runs out. The tours are static objects that pair a name
 * with a function on the Session. ReadBriefing takes that session through the briefing and into
 * the battle; from there a Bot aims or shoots where the tour needs it. Outcomes are read from the
 * screen and from BattleDataSource, which the running battle shares with the tours.
 */
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/tables/target_rows.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "tools/playtest/battle.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

constexpr int kDeer = 1, kBoar = 2;

// Gives the first living target of the type in the manager's order. With none alive it throws
// instead of returning an empty Ref, so callers use the result at once.
engine::Ref<TargetObject> AnimalOfKind(int type) {
  for (const auto& target : TargetManager::Instance()->GetAllTargets()) {
    if (target->m_targetData->Type == type && !target->IsDead()) return target;
  }
  throw Failure(fmt::format("no animal of kind {} is about", type));
}

void ReadBriefing(Session& game, int hunt, std::string_view title) {
  EnterLevel(game, hunt);
  game.WaitToSee(title);
  game.RunSeconds(2);
  game.Shot(fmt::format("hunt_briefing_{}", hunt));
  game.Tap("Btn_Enter");
  Bot(game).WaitUntilReady();
  Expect(!game.Sees(title), "the briefing has gone");
}

const Tour kWrongKill("Hunt.WrongKill", [](Session& game) {
  ReadBriefing(game, 10003, "Tusks");
  Bot bot(game);
  const auto deer = AnimalOfKind(kDeer);
  for (const auto& [animal, name] : {std::pair(AnimalOfKind(kBoar), "Boar"), std::pair(deer, "Deer")}) {
    // The position is read afresh on each try, so a moving animal is followed, for at most 20
    // tries of 0.2 seconds, or four seconds.
    for (int tries = 0; tries < 20 && !game.Sees(name); ++tries) {
      bot.AimAt(animal->transCenter->Position());
      game.RunSeconds(0.2f);
    }
    Expect(game.Sees(name), "the animal in the sight is named");
    game.Shot(fmt::format("hunt_name_{}", name));
  }
  bot.Cancel();
  while (!deer->IsDead() && bot.ShootAt(deer)) bot.WaitUntilReady();
  Expect(BattleDataSource::Instance().failReason == FailReason::WrongKillTarget, "the deer was not asked for");
});

const Tour kThermal("Hunt.Thermal", [](Session& game) {
  constexpr int kBattery = 9;
  game.Boot();
  corvane::Player::Instance().AddLevelItem(kBattery, 2);
  ReadBriefing(game, 10007, "Warm heart");
  BattleDataSource& battle = BattleDataSource::Instance();
  game.RunSeconds(1.5f);
  game.Shot("hunt_thermal_guide");
  // This battery is made directly and not drawn from the stock: of the two added above, one must
  // be left after the later tap has used the other.
  battle.CreatOneBattery(3);
  game.Tap("Infrared");
  game.RunSeconds(2);
  Expect(battle.OpenThermal() && battle.ThermalTime() == 1, "the battery holds while the scope is down");

  Bot bot(game);
  bot.AimAt(AnimalOfKind(kDeer)->transCenter->Position());
  game.RunSeconds(0.5f);
  game.Shot("hunt_thermal");
  game.WaitUntil("a flat battery", [&] { return !battle.OpenThermal(); });
  bot.Cancel();
  bot.WaitUntilReady();
  game.Tap("Infrared");
  Expect(!battle.OpenThermal() && battle.ThermalTime() == 1, "a tap puts in a new battery");
  Expect(corvane::Player::Instance().GetLevelItemCountByID(kBattery) == 1, "it comes from the stock");
});

const Tour kVitalHit("Hunt.VitalHit", [](Session& game) {
  ReadBriefing(game, 10001, "First tracks");
  Bot bot(game);
  bot.pictures = "hunt_shot";
  bot.ShootOnce();
  game.WaitToSee("400");
  game.WaitToSee("Heart");
  game.RunSeconds(0.25f);
  game.Shot("hunt_shot-location");
});

const Tour kAlertTime("Hunt.AlertTime", [](Session& game) {
  ReadBriefing(game, 10008, "Before they bolt");
  game.RunSeconds(20);
  game.Shot("hunt_alert_bar");
  game.WaitUntil("the animals to bolt", [] { return BattleDataSource::Instance().IsForcedEscape(); }, 60);
  game.RunSeconds(0.8f);
  game.Shot("hunt_bolting");
  WaitForResult(game);
  Expect(BattleDataSource::Instance().failReason == FailReason::TargetEscaped, "they have escaped");
});

const Tour kTimeLimit("Hunt.TimeLimit", [](Session& game) {
  ReadBriefing(game, 10004, "Red on white");
  // The clock stands at 70 seconds here, so the 80 allowed below leave ten to spare.
  game.WaitToSee("01:10");
  game.Shot("hunt_clock");
  game.WaitUntil("the time to run out", ShowsResult, 80);
});

}  // namespace
}  // namespace playtest
