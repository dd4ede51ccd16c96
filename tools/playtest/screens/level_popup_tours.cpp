/*
 * Checks what stands between the lobby and a battle when a rifle is measured against a level's
 * needs. The helpers pass the earlier levels, give money and rewrite the level's table row before
 * its popup opens, so that the same rifle can be made far too weak, a little weak or good enough.
 * The tours then press PLAY and follow the ways on: refusal, playing anyway, a visit to the shop
 * or straight into battle. Two more cover the item slots and the carousel of weapon models.
 */
#include "engine/scene/object_template.h"
#include "engine/scene/scenes.h"
#include "game/core/global.h"
#include "game/data/attributes/attribute_sources.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/entry/needs/level_info.h"
#include "game/lobby/entry/popups/level_popups.h"
#include "game/lobby/shell/game_view.h"
#include "game/lobby/shell/level_start.h"
#include "game/progression/shop/weapon_shop_data.h"
#include "tools/playtest/battle.h"
#include "tools/playtest/lobby.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

using corvane::Player;

constexpr int kHunt = GlobalDataSource::kFirstAnimalLevel;
constexpr int kRangeLevel = 6;
/// Of power 100 and 140.
constexpr int kFirstRifle = 1, kSecondRifle = 31;

// Gives write access to the row in the shared tables, not to a copy, so a change reaches whatever
// reads the row afterwards. The level must have a row, as the pointer is used unchecked.
corvane::LevelDefine& Row(int level) { return const_cast<corvane::LevelDefine&>(*Tables().GetLevelByID(level)); }

/// Power as given, with a zoom and a reload time that every rifle has.
void Recommend(int level, float power, float leastPower) {
  Row(level).fittedWeapon = static_cast<int>(GlobalTypes::WeaponType::Riflt);
  // The three lists run side by side: attribute 0 takes the given power, 2 takes 7 with a floor of
  // 5, and 4 takes 2.5 with a limit of 3. That last limit lies above the recommendation because a
  // longer reload is worse.
  Row(level).AttributeTypeData = {0, 2, 4};
  Row(level).AttributeValueData = {power, 7, 2.5f};
  Row(level).NoEntryAttributeValueData = {leastPower, 5, 3};
}

void OpenLobbyAfter(Session& game, int level) {
  game.Boot();
  PassLevelsUpTo(level, ShootPhase::Gold);
  Player::Instance().SetDollars(50000, "playtest");
  OpenLobby(game);
}

// Passes the ordinary level that opens the hunt, so that the hunt stands on the map, and changes
// the row before the tap that brings up the popup. What a caller has put in the save beforehand
// survives the further boots: kBrowse gives a rifle first and finds it in the popup.
void OpenHunt(Session& game, float power, float leastPower) {
  game.Boot();
  OpenLobbyAfter(game, GlobalDataSource::Instance().GetJumpAnimal_Level(kHunt));
  Recommend(kHunt, power, leastPower);
  TapLevel(game, kHunt);
  game.WaitToSee("HUNT 1");
}

const Tour kBrowse("HuntPopup.Browse", [](Session& game) {
  game.Boot();
  Player::Instance().SetWeaponOwn(kSecondRifle);
  // The first rifle's 100 is under the floor of 110, so it is refused; the second's 140 is over
  // the recommended 130.
  OpenHunt(game, 130, 110);
  game.Tap("PLAY");
  game.WaitToSee("This hunt calls for a better weapon.");
  game.RunSeconds(0.5f);
  game.Shot("hunt_too_weak");
  Expect(!game.CanTap("PLAY ANYWAY"), "a red row keeps the player out");
  game.Tap("Box/Close");
  game.RunSeconds(0.3f);
  game.Shot("hunt_popup");

  game.Tap("Right_Btn");
  game.RunSeconds(0.3f);
  game.Shot("hunt_popup_second");
  Expect(Player::Instance().IsWeaponInUse(kSecondRifle), "browsing equips");
  game.Tap("PLAY");
  WaitForBattle(game);
  Expect(Global::currLevel() == kHunt, "a good weapon goes straight in");
});

const Tour kAnyway("HuntPopup.PlayAnyway", [](Session& game) {
  // A power of 100 lies between the floor of 90 and the recommended 130, so the popup warns but
  // still lets the player in.
  OpenHunt(game, 130, 90);
  game.Tap("PLAY");
  game.RunSeconds(0.6f);
  game.Shot("hunt_warning");
  game.Tap("PLAY ANYWAY");
  WaitForBattle(game);
});

const Tour kThroughShop("HuntPopup.ThroughTheShop", [](Session& game) {
  // The rifle's 100 is under both numbers, and a single upgrade has to lift it far enough for the
  // last PLAY to go in without a warning.
  OpenHunt(game, 110, 105);
  game.Tap("PLAY");
  game.Tap("UPGRADE");
  game.RunSeconds(1.5f);
  game.Shot("hunt_shop");
  game.Tap("Buttons/GreenBtn");
  game.Tap("CONFIRM");
  game.RunSeconds(1);
  game.Shot("hunt_shop_upgraded");
  game.Tap("FIGHT");
  // FIGHT leads back to the hunt's popup and not into the battle, so PLAY has to be tapped again.
  game.WaitToSee("HUNT 1");
  game.RunSeconds(1);
  game.Shot("hunt_after_shop");
  game.Tap("PLAY");
  WaitForBattle(game);
});

const Tour kShortfall("LevelPopup.Shortfall", [](Session& game) {
  OpenLobbyAfter(game, kRangeLevel - 1);
  // With these same numbers kBrowse is kept out of the hunt, but an ordinary level still offers
  // PLAY ANYWAY.
  Recommend(kRangeLevel, 130, 110);
  TapLevel(game, kRangeLevel);
  game.Tap("PLAY");
  game.WaitToSee("This level calls for a better weapon.");
  game.RunSeconds(0.5f);
  game.Shot("shortfall");
  game.Tap("Box/Close");
  game.Tap("PLAY");
  game.Tap("UPGRADE");
  game.WaitToSee("SHOTGUNS");
  game.Tap("BackBtn");
  WaitForLobby(game);
  TapLevel(game, kRangeLevel);
  game.Tap("PLAY");
  game.Tap("PLAY ANYWAY");
  WaitForBattle(game);
});

const Tour kItems("LevelPopup.Items", [](Session& game) {
  OpenLobbyAfter(game, kRangeLevel - 1);
  Row(kRangeLevel).requireItems = {Tables().LevelItem.at(0).ID, Tables().LevelItem.at(1).ID};
  // Spawning the panel names no level, so the row and the current level both have to be set before
  // it.
  Global::SetCurrLevel(kRangeLevel);
  const auto popup = engine::Spawn("NEW_Prefabs/PopNormalLevelPanel", GameView::root);
  game.WaitToSee("LEVEL 6");
  const auto slots = popup->Child("Box/ItemGroup")->Children();
  for (const int slot : {0, 1, 1}) game.TapObject(slots.at(slot));
  game.Shot("normal_popup");
  Expect(slots[0]->Child("Text")->IsActive() && !slots[1]->Child("Text")->IsActive(),
         "a held item shows its count, and a chosen one does not");
  game.Tap("Box/Close");
  game.RunFrames(2);
  Expect(!popup, "it closes");

  Recommend(kRangeLevel, 130, 110);
  LevelUIData(kRangeLevel, engine::Spawn("UnPack/LevelInfo")->Get<NewLevelUI_KorvelUI>()).UpdateShow();
  game.RunSeconds(0.5f);
  game.Shot("level_info");
  Expect(game.Sees("130") && game.Sees("7%"), "the level's needs are listed");
});

const Tour kSliding("LevelPopup.SlidingCarousel", [](Session& game) {
  game.Boot();
  Player::Instance().SetWeaponOwn(kSecondRifle);
  // A weapon of another type is then "in use", and so not in the list.
  corvane::WeaponAttributeData::Instance().currentUseWeaponType = GlobalTypes::WeaponType::Machinegun;
  const auto point = engine::SceneObject::Create("Point");
  BattleUI_WeaponShowControll_move carousel(GlobalTypes::WeaponType::Riflt, point);
  Expect(carousel.CurrentWeaponID() == kFirstRifle, "it starts on the first weapon");
  int arrivals = 0;
  carousel.moveOverEvent = {nullptr, [&] { ++arrivals; }};
  // Steps come 0.2 seconds apart, so a new one cuts in before the last move is over; four requests
  // must end in one arrival.
  for (const int index : {1, 0, 1, 2}) {
    carousel.SetCurrentIndex(index);
    game.RunSeconds(0.2f);
  }
  game.RunSeconds(1);
  Expect(arrivals == 1 && point->Children().size() == 1 && carousel.CurrentWeaponID() == kSecondRifle,
         "hurried browsing leaves one model, of the last weapon");
});

}  // namespace
}  // namespace playtest
