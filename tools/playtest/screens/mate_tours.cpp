/*
 * Checks the mates from the collecting of their pieces to their effect in battle: assembling one
 * on the mates' screen, the skills they lend against the wind, and the chosen one's figure in a
 * level. BootWithMates switches the feature on before booting, and WinAllPieces completes a mate
 * through the save, so that the tours begin from a known collection. Results are read from the
 * Player, the WindManager and the renderers.
 */
#include <algorithm>

#include "engine/render/renderer.h"
#include "game/battle/wind/wind_manager.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "tools/playtest/battle.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/lobby.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

using corvane::ContrastTest;
using corvane::Player;

constexpr int kBunny = 1, kPolice = 2;

void BootWithMates(Session& game) {
  game.options.featuresOff.push_back(ContrastTest::No_Stab);
  game.options.featuresOn.push_back(ContrastTest::ADD_GAMEMATE);
  game.Boot();
}

void WinAllPieces(int mateId) {
  // Every piece gets as many fragments as it can hold, which completes the mate without a draw.
  // The mate and its pieces must have table rows.
  for (const int id : Tables().GetGameMateByID(mateId)->equipments) {
    Player::Instance().AddEquipmentFragments(id, Tables().GetMateEquipmentByID(id)->maxFragmentCount);
  }
}

const Tour kAssemble("Mates.Assemble", [](Session& game) {
  BootWithMates(game);
  PassLevelsUpTo(3, ShootPhase::Gold);
  Player& player = Player::Instance();
  const int cap = Tables().GetGameMateByID(kPolice)->equipments.front();
  WinAllPieces(kBunny);
  // These six count as pending until the mate's page has been on view long enough. The tour leaves
  // that page after half a second and finds all six still pending, then returns and waits for the
  // number to fall to zero.
  player.AddEquipmentFragments(cap, 6);
  OpenLobby(game);
  game.Tap("BtnMate");
  game.WaitToSee("EQUIPPED");
  game.RunSeconds(0.5f);
  game.Shot("mates_1_first");

  game.Tap("Mates/Police");
  game.RunSeconds(0.5f);
  game.Tap("Btn_left");
  game.RunSeconds(0.7f);
  game.Shot("mates_2_fragments");
  game.WaitToSee("(4/4)");
  Expect(player.GetTempEquipmentFragments(cap) == 6, "fragments of a mate that was left stay pending");
  game.Tap("Equip");
  game.RunSeconds(0.5f);
  game.Shot("mates_3_equipped");
  Expect(player.CurMateSelect() == kBunny, "the assembled mate comes along");

  game.Tap("Btn_right");
  game.WaitUntil("the fragments arrive", [&] { return player.GetTempEquipmentFragments(cap) == 0; });
  game.Tap("Cell(Clone)");
  game.WaitToSee("Patrol Cap");
  game.RunSeconds(0.5f);
  game.Shot("mates_4_origin");
  game.Tap("Box/Close");
  game.Tap("Mates/Punk");
  game.Tap("Locked");
  game.WaitToSee("You have to collect all her equips first!");
  game.Shot("mates_5_locked");
  game.Tap("Back");
  game.WaitForScene("Game");
  WaitForLobby(game);
});

const Tour kSkills("Mates.Skills", [](Session& game) {
  constexpr int kWindyLevel = 16;
  BootWithMates(game);
  // Completing every mate brings all their skills into play, the 25% off the wind among them.
  for (const auto& mate : Tables().GameMate) WinAllPieces(mate.ID);
  EnterLevel(game, kWindyLevel);
  Bot(game).WaitUntilReady();
  game.WaitUntil("the wind can be stilled", [&] { return game.CanTap("RemoveWind"); });
  game.Tap("BtnSkillInfo");
  game.WaitToSee("Times+1");
  game.Shot("mates_6_skills");
  Expect(game.Sees("+10%") && game.Sees("-25%"), "the list gives each skill's strength");
  game.Tap("MateSkills/List");

  const WindManager& wind = WindManager::Instance();
  // Has to be measured before RemoveWind, which brings the buffed wind to zero. With 25% taken
  // off, the ratio of the two lengths is 0.75. The level must have wind, as a length of zero below
  // the line would give no usable ratio.
  const float share = glm::length(wind.realWindWithBuff()) / glm::length(wind.realWind());
  Expect(std::abs(share - 0.75f) < 0.001f, "a mate weakens the wind");
  game.Tap("RemoveWind");
  Expect(wind.realWindWithBuff() == engine::Vec3() && !game.CanTap("RemoveWind"), "the wind is stilled once");
});

const Tour kFigure("Mates.Figure", [](Session& game) {
  constexpr int kCheeredLevel = 33, kPunk = 3;
  BootWithMates(game);
  Player::Instance().SetMateState(0, corvane::data::MateState::MateOwn);
  Player::Instance().SetCurMateSelect(kPunk);
  EnterLevel(game, kCheeredLevel);
  Bot(game).WaitUntilReady();
  game.Shot("mates_7_figure");
  // The figure is recognised by the text that its renderers give of themselves, so one part with
  // this name is enough.
  const auto isPunk = [](const engine::Renderer* part) {
    return part->Describe().find("Mate_Punk") != std::string::npos;
  };
  Expect(std::ranges::any_of(engine::Renderer::All(), isPunk), "the chosen mate stands in for the cheerleader");
});

}  // namespace
}  // namespace playtest
