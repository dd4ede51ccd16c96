/*
 * Drives the dungeon mode through its real screens: opening it, moving over its map, fighting in a
 * cell, refilling bullets and opening the boss box. OpenDungeon comes first, since the steps on
 * the map look up the controller in the loaded scene. Each step taps what a player would, waits
 * for what should show, and checks the outcome against the save, often with a picture on the way.
 */
#include "tools/playtest/dungeon.h"

#include <algorithm>

#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/widget/pointer.h"
#include "game/core/global.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/lobby/shell/ui_book_mark_panel.h"
#include "game/modes/dungeon/dungon_cell_controller.h"
#include "game/modes/dungeon/dungon_controller.h"
#include "game/modes/dungeon/dungon_manager.h"
#include "tools/playtest/battle.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/lobby.h"

namespace playtest {

using corvane::ContrastTest;
using corvane::Player;

// Only adds to the session's options, so OpenDungeon calls it before Boot.
void SwitchDungeonOn(Session& game) {
  game.options.featuresOff.push_back(ContrastTest::No_Stab);
  game.options.featuresOn.push_back(ContrastTest::ADD_DUNGEON_EXPEDITION);
}

void OpenDungeon(Session& game) {
  SwitchDungeonOn(game);
  game.Boot();
  PassLevelsUpTo(UIBookMarkPanel::DUNGEON_OPEN_LEVEL, ShootPhase::Gold);
  OpenLobby(game);
  game.Tap("BOTTOM/Dungeon");
  // The countdown's words, in English or the player's language.
  const std::string countdown = engine::Device::SystemLanguage() == engine::Language::English
                                    ? std::string("Expirte Time")
                                    : Global::GetLanguage(45001).substr(0, Global::GetLanguage(45001).find("{0}"));
  game.WaitToSee(countdown);
}

// Looked up anew on every call, because a battle leaves the map's scene and a controller kept from
// before would be stale. Empty while no such screen is loaded.
engine::Ref<DungonController> Screen() { return engine::Scenes::FindFirst<DungonController>(); }

bool Passed(int cell) { return std::ranges::count(Player::Instance().GetDungonPassedCells(), cell) > 0; }

// The save's entries only tell which guns to count; the bullets left in each come from the
// manager.
int CarriedBullets() {
  int total = 0;
  for (const auto& [weapon, used] : Player::Instance().GetDungonBullets()) total += DungonManager::BulletsLeft(weapon);
  return total;
}

// The widget of cell 1 is the sign that the map is built. The picture is taken 0.7 s later, and
// the rest of the 1.5 s passes with or without one.
void WaitForMap(Session& game, std::string_view picture) {
  game.WaitUntil("the dungeon map", [] { return Screen() && Screen()->CellWidget(1); }, 30);
  game.RunSeconds(0.7f);
  if (!picture.empty()) game.Shot(picture);
  game.RunSeconds(0.8f);
}

// Drags the map until the cell has a point that a touch can reach, giving up after 12 drags.
void TapCell(Session& game, int cell) {
  constexpr int kMostDrags = 12;
  const auto reachable = [&] {
    const auto widget = Screen()->CellWidget(cell);
    return widget && engine::Pointer::ReachablePoint(widget->Object());
  };
  for (int drags = 0; drags < kMostDrags && !reachable(); ++drags) {
    // Worked out again before each drag, as the map has moved and the cell may now lie on the
    // other side.
    const bool above = Screen()->CellWidget(cell)->Object().Position().y > Screen()->Object().Position().y;
    game.Drag(game.At(0.5f, above ? 0.6f : 0.35f), game.At(0.5f, above ? 0.35f : 0.6f), 0.4f);
    game.RunSeconds(0.8f);
  }
  Expect(reachable(), fmt::format("cell {} can be touched", cell));
  game.TapObject(&Screen()->CellWidget(cell)->Object());
}

// Plays from the map back to the map and returns whether the cell was won. The cell must not have
// been passed before, or the last check would fail after a loss.
bool PlayCell(Session& game, int cell, std::string_view picture) {
  TapCell(game, cell);
  game.WaitToSee("TARGET SCORE");
  game.RunSeconds(0.5f);
  if (!picture.empty()) game.Shot(fmt::format("{}_entry", picture));
  game.TapTwice("FIGHT");
  WaitForBattle(game);
  Expect(DungonManager::Instance().IsDungon, "the battle is a dungeon battle");
  Bot bot{game};
  bot.WaitUntilReady();
  if (!picture.empty()) game.Shot(fmt::format("{}_battle", picture));
  bot.PlayToWin();
  // Either word ends the wait, so a lost battle is a result here and not a timeout; WinCell is the
  // one that insists on a win.
  game.WaitUntil("the settlement", [&] { return game.Sees("VICTORY") || game.Sees("FAILED"); }, 20);
  game.RunSeconds(1);
  if (!picture.empty()) game.Shot(fmt::format("{}_settled", picture));
  // Read while the settlement still shows, as CONTINUE leaves it.
  const bool won = game.Sees("VICTORY");
  // Winning cell 7 must leave 7 in the save until the map is back, and losing it must leave 0.
  Expect(Player::Instance().GetLastDungonLevelCellInfoID() == (won ? cell : 0), "only a win waits for the map");
  game.Tap("CONTINUE");
  game.WaitForScene("Game");
  WaitForMap(game, picture.empty() ? "" : fmt::format("{}_return", picture));
  Expect(Passed(cell) == won, "the flag moves only after a win");
  return won;
}

void WinCell(Session& game, int cell, std::string_view picture) {
  Expect(PlayCell(game, cell, picture), fmt::format("the bot wins cell {}", cell));
}

void RefillAt(Session& game, int cell) {
  TapCell(game, cell);
  game.WaitToSee("BULLETS");
  game.RunSeconds(0.5f);
  game.Shot(fmt::format("dungeon_bullets_{}", cell));
  game.Tap("Box/Get");
  game.RunSeconds(0.4f);
  game.Shot(fmt::format("dungeon_refilling_{}", cell));
  game.RunSeconds(2);
  // Compares sums at ten bullets a gun: with three guns in the save, 30 must be left in all.
  Expect(CarriedBullets() == 10 * std::ssize(Player::Instance().GetDungonBullets()), "the bullet box fills every gun");
}

void OpenBossBox(Session& game, std::string_view picture) {
  game.WaitToSee("BOSS BOX");
  game.RunSeconds(2.5f);
  game.Shot(picture);
  // Noted before the tap, so that the gain can be told from what the player already had.
  const int dollars = Player::Instance().Dollars(), points = Player::Instance().GetTalentPoint();
  game.Tap("OPEN");
  game.RunSeconds(0.2f);
  // Only 0.2 s after the tap, so the payment must not wait for the box to close.
  Expect(Player::Instance().Dollars() > dollars && Player::Instance().GetTalentPoint() > points, "the box pays");
  game.RunSeconds(2.5f);
  Expect(!game.Sees("BOSS BOX"), "the box has gone");
  // A second payment within the next second would change this figure.
  const int paid = Player::Instance().Dollars();
  game.RunSeconds(1);
  Expect(Player::Instance().Dollars() == paid, "the box pays once");
}

}  // namespace playtest
