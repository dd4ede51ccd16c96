/*
 * Opens treasure boxes from the lobby strip and checks the fragments and the treasure state in the
 * save. Both tours first pass levels and set what is owned, since this decides which treasure is
 * on show and which boxes are due. They then fold out the strip and tap the boxes by name.
 */
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "tools/playtest/lobby.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

const Tour kBoxes("Treasure.Boxes", [](Session& game) {
  constexpr int kWeapon = 34;
  game.options.featuresOn.push_back(corvane::ContrastTest::ADD_GAMEMATE);
  game.Boot();
  PassLevelsUpTo(12, ShootPhase::Gold);
  corvane::Player& player = corvane::Player::Instance();
  // Five fragments to start with make the sums visible: the first box adds 3 to reach 8, and the
  // second completes the weapon and leaves 1 over.
  player.SetFragmentCounts(kWeapon, 5);
  OpenLobby(game);
  game.Tap("Strip/Fold");
  game.Tap("Box3");
  game.RunSeconds(0.3f);
  game.Shot("treasure_boxes");
  Expect(game.Sees("36/42") && game.Sees("+4"), "a box that is not due tells what it holds");

  game.Tap("Box1");
  game.RunSeconds(1.3f);
  game.Shot("treasure_opening");
  game.Tap("COLLECT");
  Expect(player.GetFragmentCounts(kWeapon) == 8 && player.GetTreasureState(kWeapon) == 1, "the box is spent");

  game.Tap("Strip/Fold");
  game.Tap("Box2");
  game.RunSeconds(3);
  game.Shot("treasure_weapon");
  Expect(player.IsWeaponOwn(kWeapon) && player.GetFragmentCounts(kWeapon) == 1, "the surplus carries over");
  game.Tap("EQUIP");
  game.WaitToSee("0/14");
  game.RunSeconds(1);
  game.Shot("treasure_next");
});

const Tour kEquipment("Treasure.Equipment", [](Session& game) {
  constexpr int kShirt = 202;
  game.options.featuresOn.push_back(corvane::ContrastTest::ADD_GAMEMATE);
  game.Boot();
  PassLevelsUpTo(17, ShootPhase::Gold);
  corvane::Player& player = corvane::Player::Instance();
  // With both earlier treasures owned, the strip moves on to the shirt.
  for (const int earlierTreasure : {34, 36}) player.SetWeaponOwn(earlierTreasure);
  OpenLobby(game);
  game.Tap("Strip/Fold");
  game.Tap("Box2");
  game.Shot("treasure_equipment_tip");
  game.Tap("Box1");
  game.RunSeconds(2.5f);
  game.Shot("treasure_equipment");
  game.Tap("COLLECT");
  WaitForLobby(game);
  // No fragments were set beforehand, so all five come from the box.
  Expect(player.GetEquipmentFragments(kShirt) == 5 && player.GetTreasureState(kShirt) == 1, "the box is spent");
});

}  // namespace
}  // namespace playtest
