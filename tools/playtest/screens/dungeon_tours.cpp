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
#include "tools/playtest/dungeon.h"
#include "tools/playtest/lobby.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

using corvane::Player;

const Tour kExpedition("Dungeon.Expedition", [](Session& game) {
  OpenDungeon(game);
  WaitForMap(game);
  const int guns = static_cast<int>(Player::Instance().GetDungonBullets().size());
  const int bullets = CarriedBullets();
  WinCell(game, 2, "dungeon_rifle");
  Expect(CarriedBullets() < bullets, "the battle used dungeon bullets");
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

  RefillAt(game, 5);

  WinCell(game, 7, "dungeon_boss");
  OpenBossBox(game, "dungeon_boss_box");
  WinCell(game, 8, "dungeon_shotgun");
  RefillAt(game, 11);
  WinCell(game, 13);
  OpenBossBox(game, "dungeon_boss2_box");
  WinCell(game, 14);
  RefillAt(game, 17);
  WinCell(game, 19);
  WinCell(game, 21, "dungeon_final");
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
