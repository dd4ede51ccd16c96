/*
 * Plays the dungeon mode as a player would, with taps, drags and battles, and checks both the
 * saved progress and what the screen shows. Each Tour pairs a name with a lambda that receives a
 * Session, sets the game up, then alternates input, waiting and Expect. Player and DungonManager
 * hold the shared progress, so checks late in a tour rest on the cells passed earlier in it, and
 * the steps can't be reordered freely. The last tour drives the map editor instead: it imports a
 * map, edits it by touch and reads it back.
 */
#include <algorithm>

#include "engine/platform/device.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/scenes.h"
#include "engine/widget/canvas.h"
#include "engine/widget/pointer.h"
#include "engine/widget/rect_transform.h"
#include "engine/widget/text_input.h"
#include "game/battle/records/player_info.h"
#include "game/battle/view/shoot_view.h"
#include "game/core/global.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/utils/corvane_utils.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/devtools/dungeon/dungon_cell_test_ctrl.h"
#include "game/devtools/dungeon/dungon_test_ctrl.h"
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
  // Both counts are taken before the first battle because later checks are relative: the battle
  // must lower the bullets, and the factory must leave exactly one more entry than the guns
  // counted here.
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
  WinCell(game, 19, "dungeon_last");
  WinCell(game, 21, "dungeon_final");
  OpenBossBox(game, "dungeon_final_box");
  const int completed = Screen()->OwnGuns().front()->WeaponID();
  Expect((completed == 30 || completed == 16) && Player::Instance().IsOwnWeapon(completed),
         "the last box completes a gun, which heads the gun list at once");
  game.WaitToSee("MAP CLEARED");
  game.Shot("dungeon_cleared");
  Expect(DungonManager::Instance().IsPassFinalBoss(), "the final boss is passed");

  // Moving the clock by a whole period replaces a wait of about 48 hours; the run after it gives
  // the game time to notice before the cleared box is confirmed.
  engine::WallClock::Advance(DungonManager::DungonRefreshTime);
  game.RunSeconds(1.5f);
  game.Tap("Cleared/Box/Ok");
  game.WaitUntil("the lobby is back", [] { return IsLobbyIdle(); });
  game.Tap("BOTTOM/Dungeon");
  WaitForMap(game);
  // Map and round both advance here because the final boss was beaten; Dungeon.PeriodEnds lets the
  // period run out without that and stays on map 1.
  Expect(Player::Instance().GetDungonMapID() == 2 && Player::Instance().GetDungonRound() == 2,
         "the next period brings map 2");
  Expect(Player::Instance().GetDungonStandInfoID() == 1 && Player::Instance().GetDungonPassedCells().empty(),
         "and starts it at the camp");
  game.Shot("dungeon_map2");
});

const Tour kMap("Dungeon.Map", [](Session& game) {
  SwitchDungeonOn(game);
  game.Boot();
  PassLevelsUpTo(UIBookMarkPanel::DUNGEON_OPEN_LEVEL, ShootPhase::Gold);
  OpenLobby(game);
  game.RunSeconds(1.2f);
  game.Shot("dungeon_lobby_button");
  // The text is cut before the last digit so that 47:59:50 to 47:59:59 all match, which allows for
  // up to ten seconds of play since the countdown began.
  Expect(game.Sees("47:59:5"), "the lobby's button counts down to the next map");
  game.Tap("BOTTOM/Dungeon");
  // English opens with the first countdown's own words; every other language with its own from the start.
  const std::string words = Global::GetLanguage(45001);
  // What stands before the {0} placeholder is taken, so a text such as "Ends in {0}" gives "Ends
  // in "; a text with no placeholder would be used whole, since find then returns npos.
  const std::string first = engine::Device::SystemLanguage() == engine::Language::English
                                ? std::string("Expirte Time：")
                                : words.substr(0, words.find("{0}"));
  game.WaitToSee(first);
  game.RunSeconds(0.5f);
  game.Shot("dungeon_map");
  Expect(game.Sees(first + "47:59:5"), "the map goes on with the lobby's countdown");
  Expect(Player::Instance().GetDungonMapID() == 1 && Player::Instance().GetDungonRound() == 1,
         "the first map is map 1");
  game.RunSeconds(1.2f);
  Expect(game.Sees(words.substr(0, words.find("{0}")) + "47:59:5"), "the countdown runs in the language's own words");
  game.Tap("GUNS");
  game.RunSeconds(0.5f);
  game.Shot("dungeon_guns");
  // The first stretch fills the screen: a pull in either direction is held and springs back.
  const auto valley = [] {
    return engine::RectTransform::Of(*Screen()->Object().Find("Map/Content")).AnchoredPosition().y;
  };
  const float rest = valley();
  game.Press(game.At(0.5f, 0.8f));
  // Thirty steps of 0.025 carry the finger from 0.8 to 0.05 of the screen height. It stays down
  // until Release, so the stretch can be measured while it is still held.
  for (int step = 1; step <= 30; ++step) game.MoveTo(game.At(0.5f, 0.8f - 0.025f * step));
  game.RunSeconds(0.5f);
  game.Shot("dungeon_pulled");
  Expect(valley() < rest && valley() >= rest - 150, "a pull past the stretch is held 150 past it");
  game.Release();
  game.RunSeconds(2);
  Expect(std::abs(valley() - rest) < 1, "and springs back");
  game.Drag(game.At(0.5f, 0.2f), game.At(0.5f, 0.9f), 0.4f);
  game.RunSeconds(1);
  Expect(valley() <= 0 && valley() > rest - 1, "the valley's foot never rises off the screen's bottom");
  game.Tap("Top/Help");
  game.RunSeconds(0.5f);
  game.Shot("dungeon_tips");
  game.Tap("Tips/Box/Close");
  game.Tap("Top/Back");
  game.WaitUntil("the lobby is back", [] { return IsLobbyIdle(); });
});

const Tour kLost("Dungeon.LostBattle", [](Session& game) {
  OpenDungeon(game);
  WaitForMap(game);
  const int dollars = Player::Instance().Dollars();
  // A goal beyond what the targets are worth: the bot clears the range and still falls short.
  const_cast<corvane::LevelDefine&>(*Tables().GetLevelByID(DungonManager::Instance().GetLevelIDByInfoID(2)))
      .dungonCondition = 999;
  // The cell is opened only after the goal is raised, so the battle is judged against 999.
  TapCell(game, 2);
  game.WaitToSee("TARGET SCORE");
  game.Tap("FIGHT");
  WaitForBattle(game);
  Bot bot{game};
  bot.PlayToWin();
  game.WaitToSee("FAILED", 20);
  game.RunSeconds(1);
  game.Shot("dungeon_lost");
  game.Tap("CONTINUE");
  game.WaitForScene("Game");
  WaitForMap(game);
  Expect(!Passed(2) && Player::Instance().GetDungonStandInfoID() == 1, "a lost battle leaves the flag at the camp");
  Expect(Player::Instance().Dollars() == dollars, "and pays nothing");
  Expect(Screen()->CellWidget(2)->GetCell()->state == DungonCell::State::Select, "the cell can be tried again");
});

const Tour kBattleRefill("Dungeon.BattleRefill", [](Session& game) {
  constexpr int kSparrow = 1;
  OpenDungeon(game);
  WaitForMap(game);
  TapCell(game, 2);
  game.WaitToSee("TARGET SCORE");
  game.Tap("FIGHT");
  WaitForBattle(game);
  Bot(game).WaitUntilReady();
  // The stored count is of bullets used, not bullets left: storing a full gun's worth empties the
  // Sparrow, and the advert must bring it back to 10.
  Player::Instance().SetDungonBullet(kSparrow, DungonManager::DungonBulletPerGun);
  // The switch button is turned on by hand so that the tour doesn't depend on the battle offering
  // it; the tap on SwitchWeapon needs it.
  BattleView().btn_weapon->SetActive(true);
  game.RunSeconds(0.5f);
  game.Tap("SwitchWeapon");
  game.RunSeconds(0.8f);
  game.Shot("dungeon_switcher");
  game.Tap("Sparrow");
  game.WaitToSee("BULLETS");
  game.RunSeconds(0.5f);
  game.Shot("dungeon_battle_refill");
  game.Tap("Box/Get");
  game.WatchAdvert();
  game.RunSeconds(2);
  game.Shot("dungeon_battle_refilled");
  Expect(DungonManager::BulletsLeft(kSparrow) == 10 && Player::Instance().DungonAdCount() == 1,
         "an advert fills the empty gun in battle");
});

const Tour kPeriodEnds("Dungeon.PeriodEnds", [](Session& game) {
  constexpr int kSecondsLeft = 3;
  SwitchDungeonOn(game);
  game.Boot();
  PassLevelsUpTo(UIBookMarkPanel::DUNGEON_OPEN_LEVEL, ShootPhase::Gold);
  // Progress is written directly, without playing cell 2, which gives the reset something to
  // clear: the flag on 2 and cell 3 melted.
  DungonManager::Instance().BuildDungon(true);
  DungonManager::Instance().FinishBattleLevelCell(2);
  // The start of the period is moved back to leave three seconds. With 48 hours, or 172800
  // seconds, it lies 172797 seconds before now.
  Player::Instance().SetDungonRefreshTime(corvane::Utils::timestamp() - DungonManager::DungonRefreshTime +
                                          kSecondsLeft);
  OpenLobby(game);
  game.Tap("BOTTOM/Dungeon");
  WaitForMap(game);
  Expect(Player::Instance().GetDungonStandInfoID() == 2 && game.Sees("00:00:0"), "the period is about to end");
  game.RunSeconds(kSecondsLeft);
  game.RunFrames(2);
  game.Shot("dungeon_new_period");
  Expect(game.Sees("48:00:00") || game.Sees("47:59:5"), "a new period starts with a full countdown");
  Expect(Player::Instance().GetDungonStandInfoID() == 1 && Player::Instance().GetDungonPassedCells().empty(),
         "and the same map from the camp, its last boss not being beaten");
  Expect(Player::Instance().GetDungonMapID() == 1 && Screen()->CellWidget(3), "the melted cell is back");
});

const Tour kTalents("Dungeon.ForTalentPoints", [](Session& game) {
  SwitchDungeonOn(game);
  game.Boot();
  PassLevelsUpTo(UIBookMarkPanel::TALENT_OPEN_LEVEL, ShootPhase::Gold);
  Player::Instance().SetTalentPoint(3);
  OpenLobby(game);
  game.Tap("BtnTalent");
  game.WaitToSee("GET POINTS");
  game.Tap("Draw");
  WaitForMap(game);
  Expect(!game.CanTap("TALENTS"), "the way back to the talents waits for enough points");
  // Exactly the cost is given, so the button has to appear at the limit itself and not one point
  // above it.
  Player::Instance().SetTalentPoint(DungonController::GetCostPoint());
  game.RunFrames(2);
  game.Shot("dungeon_talents_button");
  game.Tap("TALENTS");
  game.WaitToSee("DRAW");
  Expect(!Screen(), "the map has made way for the talents");
});

/// Drags the valley until the tool's cell can be touched, and touches it.
void TapToolCell(Session& game, const DungonTestCtrl& tool, int id) {
  // The bound keeps an unreachable cell from looping forever; after 12 drags the tap is tried all
  // the same.
  constexpr int kMostDrags = 12;
  const auto reachable = [&] { return engine::Pointer::ReachablePoint(tool.Cell(id)->Object()).has_value(); };
  for (int drags = 0; drags < kMostDrags && !reachable(); ++drags) {
    // Screen y grows upward, so a cell below the middle needs the finger to go up, from 0.3 to
    // 0.6, to bring it into view. The drag runs along the right edge, at 0.97 of the width,
    // because one that starts on a cell moves that cell instead.
    const bool below = engine::ScreenCenter(tool.Cell(id)->Object()).y < game.At(0.5f, 0.5f).y;
    game.Drag(game.At(0.97f, below ? 0.3f : 0.6f), game.At(0.97f, below ? 0.6f : 0.3f), 0.4f);
    game.RunFrames(2);
  }
  game.TapObject(&tool.Cell(id)->Object());
}

/// The editor-side driver imports a map, the designer edits it on screen, and the driver takes it out again.
const Tour kMapTool("Dungeon.MapTool", [](Session& game) {
  game.Boot();
  engine::Scenes::LoadNow("DungonMapTest");
  game.RunFrames();
  const auto tool = engine::Scenes::FindFirst<DungonTestCtrl>();
  const corvane::DungonMapDefine& map = *Tables().GetDungonMapByID(1);
  tool->ImportCell(map.mapContent, static_cast<float>(map.backgroundHeight));
  game.RunFrames(2);
  game.Shot("map_tool");
  // Place n in the list holds the kind of cell n: cell 4 has kind 4, cell 6 has kind 2, and cell
  // 21, the last, has kind 8.
  Expect(tool->GetDungonMapInfo() == "1|2|3|4|5|2|6|3|2|2|5|4|7|2|3|3|5|2|2|3|8", "the map comes back as it went in");
  Expect(tool->GetBackgroundHeight() == map.backgroundHeight, "with its height");

  TapToolCell(game, *tool, 4);
  game.WaitUntil("the editor box", [&] { return tool->EditedCell() == 4; });
  game.RunFrames(2);
  game.Shot("map_tool_editor");
  Expect(game.Sees("兵工厂") && game.Sees("7|") == false, "the box shows the factory's kind");
  engine::Scenes::Find("Kind/Input")->Get<engine::TextInput>()->SetValue("99");
  game.Tap("Box/Ok");
  // EditedCell stays at the cell's id while the box is open and is 0 once it has closed, so this
  // shows that OK refused 99.
  Expect(tool->EditedCell() == 4, "a kind that has no row keeps the box open");
  engine::Scenes::Find("Kind/Input")->Get<engine::TextInput>()->SetValue("5");
  // Splitting at the bars gives 7, nothing, 5 and nothing; the export below must keep 7 and 5.
  engine::Scenes::Find("Opens/Input")->Get<engine::TextInput>()->SetValue("7||5|");
  game.Tap("Box/Ok");
  game.RunFrames(2);
  Expect(tool->EditedCell() == 0 && tool->Cell(4)->GetDungonKindID() == 5, "OK takes the new kind");

  const engine::Vec2 from = engine::ScreenCenter(tool->Cell(4)->Object());
  game.Drag(from, from + game.At(0.2f, 0.1f), 0.5f);
  game.RunFrames(2);
  TapToolCell(game, *tool, 6);
  game.Tap("Box/Delete");
  // Cells 6 and 21 are deleted to cover both cases: a gap inside the list is written as 0, while
  // the end of the list is cut off.
  TapToolCell(game, *tool, 21);
  game.Tap("Box/Delete");
  game.RunFrames(2);
  game.Shot("map_tool_edited");

  Expect(tool->GetDungonMapInfo() == "1|2|3|5|5|0|6|3|2|2|5|4|7|2|3|3|5|2|2|3",
         "a deleted cell leaves its place empty, and the last place goes");
  const std::vector<corvane::DungonInfoDefine> rows = tool->GetCellData();
  // Twenty places less the empty one give 19 rows. Row index and id part at the gap: rows[4] is
  // cell 5, and rows[5] is cell 7.
  Expect(rows.size() == 19 && rows[4].ID == 5 && rows[5].ID == 7, "the rows keep their cells' ids");
  Expect(rows[3].openNumber == std::vector<int>{7, 5}, "a list skips its empty parts");
  Expect(rows[3].posX > Tables().GetDungonInfoByID(4)->posX + 50, "a dragged cell exports its new place");

  // Read before a slanted drag and compared exactly afterwards, because the sideways part of the
  // drag must not move the valley at all.
  const float x = engine::RectTransform::Of(*tool->Background()).AnchoredPosition().x;
  game.Drag(game.At(0.1f, 0.2f), game.At(0.6f, 0.6f), 0.5f);
  game.RunFrames(2);
  const engine::Vec2 moved = engine::RectTransform::Of(*tool->Background()).AnchoredPosition();
  Expect(moved.x == x, "the valley only moves up and down");
  game.Shot("map_tool_scrolled");
});

}  // namespace
}  // namespace playtest
