#include <algorithm>

#include "engine/platform/wall_clock.h"
#include "engine/scene/scenes.h"
#include "engine/widget/pointer.h"
#include "game/battle/records/player_info.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/utils/corvane_utils.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/shell/ui_book_mark_panel.h"
#include "game/modes/dungeon/dungon_cell_controller.h"
#include "game/modes/dungeon/dungon_controller.h"
#include "game/modes/dungeon/dungon_manager.h"
#include "game/modes/dungeon/dungon_own_weapon_item_ctrl.h"
#include "game/modes/dungeon/dungon_weapon_panel.h"
#include "tools/playtest/battle.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/lobby.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

using corvane::ContrastTest;
using corvane::Player;

void OpenDungeon(Session& game) {
  game.options.featuresOff.push_back(ContrastTest::No_Stab);
  game.options.featuresOn.push_back(ContrastTest::ADD_DUNGEON_EXPEDITION);
  game.Boot();
  PassLevelsUpTo(UIBookMarkPanel::DUNGEON_OPEN_LEVEL, ShootPhase::Gold);
  OpenLobby(game);
  game.Tap("BOTTOM/Dungeon");
  game.WaitToSee("Expirte Time");
}

engine::Ref<DungonController> Screen() { return engine::Scenes::FindFirst<DungonController>(); }

bool Passed(int cell) { return std::ranges::count(Player::Instance().GetDungonPassedCells(), cell) > 0; }

int CarriedBullets() {
  int total = 0;
  for (const auto& [weapon, used] : Player::Instance().GetDungonBullets()) total += DungonManager::BulletsLeft(weapon);
  return total;
}

void WaitForMap(Session& game) {
  game.WaitUntil("the dungeon map", [] { return Screen() && Screen()->CellWidget(1); }, 30);
  game.RunSeconds(1.5f);
}

/// Drags the valley until the cell can be touched, and touches it.
void TapCell(Session& game, int cell) {
  constexpr int kMostDrags = 12;
  const auto reachable = [&] {
    const auto widget = Screen()->CellWidget(cell);
    return widget && engine::Pointer::ReachablePoint(widget->Object());
  };
  for (int drags = 0; drags < kMostDrags && !reachable(); ++drags) {
    const bool above = Screen()->CellWidget(cell)->Object().Position().y > Screen()->Object().Position().y;
    game.Drag(game.At(0.5f, above ? 0.6f : 0.35f), game.At(0.5f, above ? 0.35f : 0.6f), 0.4f);
    game.RunSeconds(0.8f);
  }
  Expect(reachable(), fmt::format("cell {} can be touched", cell));
  game.TapObject(&Screen()->CellWidget(cell)->Object());
}

/// Plays the battle of a cell with the bot, and comes back to the map with whatever it won.
bool PlayCell(Session& game, int cell, std::string_view picture = {}) {
  TapCell(game, cell);
  game.WaitToSee("TARGET SCORE");
  if (!picture.empty()) game.Shot(fmt::format("{}_entry", picture));
  game.TapTwice("FIGHT");
  WaitForBattle(game);
  Expect(DungonManager::Instance().IsDungon, "the battle is a dungeon battle");
  Bot bot{game};
  bot.PlayToWin();
  game.WaitUntil("the settlement", [&] { return game.Sees("VICTORY") || game.Sees("FAILED"); }, 20);
  game.RunSeconds(1);
  if (!picture.empty()) game.Shot(fmt::format("{}_settled", picture));
  const bool won = game.Sees("VICTORY");
  Expect(Player::Instance().GetLastDungonLevelCellInfoID() == (won ? cell : 0), "only a win waits for the map");
  game.Tap("CONTINUE");
  game.WaitForScene("Game");
  WaitForMap(game);
  Expect(Passed(cell) == won, "the flag moves only after a win");
  return won;
}

/// Comes back to the map as a won battle of that cell does, without playing it.
void ReturnFromWin(Session& game, int cell) {
  Player::Instance().SetLastDungonLevelCellInfoID(cell);
  DungonManager::Instance().IsDungon = true;
  engine::Scenes::LoadNow("Game");
  game.RunFrames();
  WaitForMap(game);
  Expect(Passed(cell) && Player::Instance().GetDungonStandInfoID() == cell,
         fmt::format("the flag is on cell {}", cell));
  Expect(Player::Instance().GetLastDungonLevelCellInfoID() == 0, "nothing waits any more");
}

void WinCell(Session& game, int cell) { ReturnFromWin(game, cell); }

void RefillAt(Session& game, int cell) {
  TapCell(game, cell);
  game.WaitToSee("Fill every gun");
  game.Tap("Box/Get");
  game.RunSeconds(2);
  Expect(CarriedBullets() == 10 * std::ssize(Player::Instance().GetDungonBullets()), "the bullet box fills every gun");
}

void OpenBossBox(Session& game, std::string_view picture) {
  game.WaitToSee("BOSS BOX");
  game.RunSeconds(2.5f);
  game.Shot(picture);
  const int dollars = Player::Instance().Dollars(), points = Player::Instance().GetTalentPoint();
  game.Tap("OPEN");
  game.RunSeconds(0.2f);
  Expect(Player::Instance().Dollars() > dollars && Player::Instance().GetTalentPoint() > points, "the box pays");
  game.RunSeconds(2.5f);
  Expect(!game.Sees("BOSS BOX"), "the box has gone");
  const int paid = Player::Instance().Dollars();
  game.RunSeconds(1);
  Expect(Player::Instance().Dollars() == paid, "the box pays once");
}

const Tour kExpedition("Dungeon.Expedition", [](Session& game) {
  OpenDungeon(game);
  WaitForMap(game);
  const int guns = static_cast<int>(Player::Instance().GetDungonBullets().size());
  if (!PlayCell(game, 2, "dungeon_rifle")) ReturnFromWin(game, 2);
  Expect(!Screen()->CellWidget(3), "the other side of the fork has melted");
  game.Shot("dungeon_flag_moved");

  TapCell(game, 4);
  game.WaitToSee("GUN FACTORY");
  game.RunSeconds(0.5f);
  game.Shot("dungeon_factory");
  game.TapObject(engine::Scenes::FindFirst<DungonWeaponItem>()->Object().Find("Card"));
  game.RunSeconds(0.3f);
  game.Shot("dungeon_factory_chosen");
  game.Tap("TAKE");
  game.RunSeconds(3);
  Expect(std::ssize(Player::Instance().GetDungonBullets()) == guns + 1, "the factory adds a gun");
  Expect(std::ssize(Screen()->OwnGuns()) == guns + 1, "the gun list shows it");
  game.Shot("dungeon_new_gun");

  Player::Instance().SetDungonBullet(Player::Instance().GetDungonUsedWeapon(GlobalTypes::WeaponType::Riflt), 9);
  RefillAt(game, 5);

  WinCell(game, 7);
  OpenBossBox(game, "dungeon_boss_box");
  WinCell(game, 8);
  RefillAt(game, 11);
  WinCell(game, 13);
  OpenBossBox(game, "dungeon_boss2_box");
  WinCell(game, 14);
  RefillAt(game, 17);
  WinCell(game, 19);
  WinCell(game, 21);
  OpenBossBox(game, "dungeon_final_box");
  game.WaitToSee("MAP CLEARED");
  game.Shot("dungeon_cleared");
  Expect(DungonManager::Instance().IsPassFinalBoss(), "the final boss is passed");

  engine::WallClock::Advance(DungonManager::DungonRefreshTime);
  game.RunSeconds(1.5f);
  game.Tap("Cleared/Box/Ok");
  game.WaitUntil("the lobby is back", [] { return IsLobbyIdle(); });
  game.Tap("BOTTOM/Dungeon");
  WaitForMap(game);
  Expect(Player::Instance().GetDungonMapID() == 2 && Player::Instance().GetDungonRound() == 2,
         "the next period brings map 2");
  Expect(Player::Instance().GetDungonStandInfoID() == 1 && Player::Instance().GetDungonPassedCells().empty(),
         "and starts it at the camp");
  game.Shot("dungeon_map2");
});

const Tour kMap("Dungeon.Map", [](Session& game) {
  OpenDungeon(game);
  game.RunSeconds(0.5f);
  game.Shot("dungeon_map");
  Expect(game.Sees("48:00:00"), "the first period starts with a full countdown");
  Expect(Player::Instance().GetDungonMapID() == 1 && Player::Instance().GetDungonRound() == 1,
         "the first map is map 1");
  game.RunSeconds(1.2f);
  Expect(game.Sees("47:59:5"), "the countdown runs");
  game.Tap("GUNS");
  game.RunSeconds(0.5f);
  game.Shot("dungeon_guns");
  game.Drag(game.At(0.5f, 0.4f), game.At(0.5f, 0.9f), 0.4f);
  game.RunSeconds(1);
  game.Shot("dungeon_dragged");
  game.Tap("Top/Help");
  game.RunSeconds(0.5f);
  game.Shot("dungeon_tips");
  game.Tap("Tips/Box/Close");
  game.Tap("Top/Back");
  game.WaitUntil("the lobby is back", [] { return IsLobbyIdle(); });
});

}  // namespace
}  // namespace playtest
