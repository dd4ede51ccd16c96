#include "engine/platform/wall_clock.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/lobby/shell/ui_book_mark_panel.h"
#include "game/modes/dungeon/dungon_manager.h"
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
