/*
 * Checks the gifts offered around certain levels: money at level 7 and weapons before levels 25
 * and 38. Both tours ask OfferFor what is due, open the panel with OpenIfDue, claim through the
 * screen, then ask again to prove that a gift is not offered twice.
 */
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "game/data/save/player.h"
#include "game/lobby/entry/to_evaluate.h"
#include "game/rewards/gifts/giving_weapons_panel.h"
#include "tools/playtest/lobby.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

using corvane::Player;
using Gift = GivingWeaponsPanel::Gift;

const Tour kLevelSevenGift("Gifts.LevelSeven", [](Session& game) {
  game.Boot();
  PassLevelsUpTo(6, ShootPhase::Gold);
  OpenLobby(game);
  // Read before the panel opens, so that the counting animation and the payment can be told apart.
  const int before = Player::Instance().Dollars();
  Expect(GivingWeaponsPanel::OfferFor(7, false).gift == Gift::None, "the money is offered only at the rating step");
  Expect(static_cast<bool>(GivingWeaponsPanel::OpenIfDue(7, true)), "the rating step of level 7 offers a gift");
  game.RunSeconds(0.8f);
  game.Shot("gift_currency");
  Expect(game.Sees("GIFT") && game.Sees("A GIFT FOR YOU"), "the panel offers a gift");
  game.Tap("Panel/Claim");
  // The look has to fall inside the count: after 0.9 seconds 1000 must not show yet, and after 1.2
  // more it must.
  game.RunSeconds(0.9f);
  Expect(game.Sees("YOUR GIFT") && !game.Sees("1000"), "the gift counts up");
  game.RunSeconds(1.2f);
  game.Shot("gift_counted");
  Expect(game.Sees("1000") && Player::Instance().Dollars() == before, "to 1000, paying nothing yet");
  // Two quick taps must pay once, so the balance is compared for an exact rise of the gift's
  // amount.
  game.TapTwice("Box/Claim");
  game.RunSeconds(0.6f);
  game.Shot("gift_rating");
  Expect(Player::Instance().Dollars() == before + GivingWeaponsPanel::kCurrencyGift &&
             engine::Preferences::GetInt(UISettle::kReceivedKey) == 1 && engine::Scenes::FindFirst<ToEvaluate>(),
         "claiming pays 1000 once and leads on to the rating prompt");
  Expect(GivingWeaponsPanel::OfferFor(7, true).gift == Gift::None, "the money is given once");
});

const Tour kWeaponGift("Gifts.Weapon", [](Session& game) {
  constexpr int kFalcon = 16, kRaven = 2;
  game.Boot();
  PassLevelsUpTo(24, ShootPhase::Gold);
  OpenLobby(game);
  const auto offer = GivingWeaponsPanel::OfferFor(25, false);
  // For level 25 the second argument decides the kind: false gives FreeWeapon and true gives
  // Weapon. Level 38 can be asked about with only 24 passed.
  Expect(offer.gift == Gift::FreeWeapon && offer.weaponID == kFalcon &&
             GivingWeaponsPanel::OfferFor(38, false).weaponID == kRaven &&
             GivingWeaponsPanel::OfferFor(25, true).gift == Gift::Weapon,
         "weapons are given before levels 25 and 38");
  GivingWeaponsPanel::OpenIfDue(25, false);
  game.RunSeconds(0.8f);
  game.Shot("gift_weapon");
  Expect(game.Sees("Falcon"), "the panel shows the weapon");
  game.Tap("Panel/Claim");
  game.RunSeconds(1.5f);
  Expect(Player::Instance().IsWeaponOwn(kFalcon) && Player::Instance().IsWeaponInUse(kFalcon) &&
             game.CanTap("Box/Play") && GivingWeaponsPanel::OfferFor(25, false).gift == Gift::None,
         "the weapon is owned and in use, and the level's panel opens");
  game.Shot("gift_weapon_next");
  game.Tap("Box/Close");
});

}  // namespace
}  // namespace playtest
