/*
 * Feeds progress reports to the task manager and checks the tips, the claims and the awards that
 * follow, then buys a weapon from its card. Most task tours report progress straight through
 * Report instead of playing for it; the battle tour does so up to the last kill and leaves that
 * one to the bot. Payments are checked as differences from a balance read just before the tap that
 * should cause them.
 */
#include "engine/platform/wall_clock.h"
#include "engine/scene/object_template.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/rewards/tasks/task_manager.h"
#include "game/rewards/weapon_card/reward_weapon_panel.h"
#include "proto/PlayerInfo.pb.h"
#include "tools/playtest/battle.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/lobby.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

using corvane::Player;
using enum TaskConditionType;

void OpenLobbyWithTasks(Session& game) {
  game.options.featuresOn.push_back(corvane::ContrastTest::OpenTask);
  game.Boot();
  PassLevelsUpTo(4, ShootPhase::Gold);
  OpenLobby(game);
}

// Sends the same amount again and again as separate reports. With times at 0 it sends nothing,
// which kTipInBattle needs when its task is already one kill short.
void Report(TaskConditionType kind, int amount, int times = 1) {
  for (int i = 0; i < times; ++i) TaskManager::Instance().UpdateTaskPrograss(kind, amount);
}

const Tour kMainTasks("Tasks.Main", [](Session& game) {
  OpenLobbyWithTasks(game);
  Player& player = Player::Instance();
  // For this kind the amount is the level that was won and not a number of wins: 4 leaves the task
  // open, and 5 completes it.
  Report(PassLevel, 4);
  Expect(!player.IsMainTaskRedPoint(), "another level does not count");
  Report(PassLevel, 5);
  game.RunSeconds(0.3f);
  game.Shot("task_tip");
  Expect(game.Sees("Task complete: Win level 5"), "a report counts before the panel was ever opened");

  // With what the claim adds, the total must reach the 150 points checked below, enough for three
  // awards at once.
  player.AddTaskPoint(130);
  game.Tap("BOTTOM/Tasks");
  game.RunSeconds(2);
  game.Shot("tasks_main");
  const int before = player.Dollars();
  game.Tap("Claim");
  game.RunSeconds(2);
  game.Shot("task_weapon");
  Expect(player.Dollars() == before + 250 + 300 + 500, "the task and two awards pay once each");
  Expect(player.GetTaskSumPoint() == 150 && player.IsWeaponInUse(17), "the third award is a weapon");
  game.Tap("EQUIP");
  game.WaitToSee("Win level 10");
  game.RunSeconds(1);
  game.Shot("tasks_claimed");
  game.Tap("Daily");
  game.Tap("Go");
  game.WaitUntil("the task leads to the next level", [&] { return game.CanTap("Play"); });
});

const Tour kDailyTasks("Tasks.Daily", [](Session& game) {
  constexpr double kDaySeconds = 24 * 60 * 60;
  OpenLobbyWithTasks(game);
  Player& player = Player::Instance();
  // Comes to 2500 for each of the four kinds, enough to finish the day's three tasks without
  // playing.
  for (const auto kind : {KillAnyone, PassAnyLevel, CostBullet, GetGoldNum}) Report(kind, 100, 25);
  player.AddTaskPoint(20);
  game.Tap("BOTTOM/Tasks");
  game.RunSeconds(4);
  game.Shot("tasks_daily");
  game.Tap("Claim");
  game.Tap("Claim");
  game.Tap("Claim");
  Expect(player.IsDailyTaskAllDone() && game.Sees("All done! New tasks come tomorrow."), "three claims end the day");
  // Read after the claims but before closing, so the 300 can only be the award that was still on
  // its way when the panel closed.
  const int before = player.Dollars();
  game.Tap("Box/Close");
  Expect(player.Dollars() == before + 300, "an award is paid though the panel closes at once");
  game.WaitUntil("the next level is offered", [&] { return game.CanTap("Play"); });

  engine::WallClock::Advance(kDaySeconds);
  // GetDailyTask runs first, as && goes from left to right, so the all-done state is asked for
  // after the new day's list has been fetched.
  Expect(TaskManager::GetDailyTask(4).size() == 3 && !player.IsDailyTaskAllDone(), "the next day has new tasks");
});

const Tour kTipInBattle("Tasks.TipInBattle", [](Session& game) {
  constexpr int kLevel = 3;
  OpenLobbyWithTasks(game);
  // Brings the nearest task that counts kills to one kill short of done.
  TaskManager::Instance().Init(kLevel);
  // Stays at the largest int when no task in progress counts kills, and the check below then
  // fails.
  int missing = std::numeric_limits<int>::max();
  for (const auto& list : {Player::Instance().GetDailyTaskData(), Player::Instance().GetMainTaskData()}) {
    for (const auto& task : list) {
      const auto* row = Tables().GetTaskByID(task->taskid());
      if (row && TaskConditionType{row->TaskCondition} == KillAnyone &&
          TaskState{task->taskstate()} == TaskState::TaskPrograss) {
        // The smallest gap belongs to the task that will finish first. With 3 of 10 and 1 of 5
        // kills the gaps are 7 and 4, so three more reports leave the second task one kill short.
        missing = std::min(missing, task->taskconditionnum() - task->taskprograssnum());
      }
    }
  }
  Expect(missing < 1000, "a task counts kills");
  Report(KillAnyone, 1, missing - 1);
  Expect(!game.Sees("Task complete: {0}"), "the task is not done yet");
  EnterLevel(game, kLevel);
  Bot bot(game);
  constexpr std::string_view kTip = "Task complete: {0}";
  bool seen = false, inBattle = false;
  int framesSeen = 0;
  game.afterFrame = [&] {
    // Counts just the frames that show the tip and goes on at the twentieth, by when it is well in
    // view. The count then moves past 20, so the picture is taken once.
    if (!game.Sees(kTip) || ++framesSeen != 20) return;
    seen = true;
    inBattle = !Bot::IsOver();
    game.Shot("task_tip_in_battle");
  };
  // A shot may miss, so the bot gets up to five. The loop ends as soon as the frame hook has seen
  // the tip.
  for (int shots = 0; shots < 5 && !seen; ++shots) bot.ShootOnce();
  // A tip from the last shot still needs time to reach its twentieth frame.
  game.RunSeconds(1);
  // The hook refers to local variables of this tour, so it must be gone before they are.
  game.afterFrame = nullptr;
  Expect(seen && inBattle, "the tip pops in the battle after the kill");
});

const Tour kWeaponCard("Rewards.WeaponCard", [](Session& game) {
  constexpr int kWeapon = 34;
  game.Boot();
  PassLevelsUpTo(4, ShootPhase::Gold);
  OpenLobby(game);
  Player& player = Player::Instance();
  const int price = Tables().GetWeaponByid(kWeapon)->price;
  // Enough for two purchases, so a second tap that bought again would show in the balance.
  player.SetDollars(2 * price, "playtest");
  const auto card = engine::Spawn("UnPack/ModelShowPanel");
  card->Get<RewardWeaponPanel>()->OnInit(kWeapon, nullptr);
  game.RunSeconds(1);
  game.Shot("weapon_card");
  game.TapTwice("Card/Buy");
  Expect(player.Dollars() == price && player.IsWeaponOwn(kWeapon), "two taps buy once");
  game.Tap("EQUIP");
  // Gives the card time to be destroyed, after which its reference tests as empty.
  game.RunFrames(2);
  Expect(!card && player.IsWeaponInUse(kWeapon), "closing equips the weapon");
});

}  // namespace
}  // namespace playtest
