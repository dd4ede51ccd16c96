/*
 * Changes weapons in the middle of a battle through the switcher panel and checks refills, lent
 * weapons and the dungeon's separate stock. EnterWith starts the battle and grants weapons, Open
 * brings up the panel and waits until the battle is held, and Close lets it go on. ExpectInHand
 * compares the battle, the save and the panel after each choice. It reads the panel's selected
 * mark, so it belongs between Open and Close.
 */
#include "engine/scene/scenes.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/battle/records/player_info.h"
#include "game/battle/view/shoot_view.h"
#include "game/core/utils/corvane_utils.h"
#include "game/data/save/player.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/pause/pause_ctrl.h"
#include "game/modes/dungeon/dungon_manager.h"
#include "game/progression/weapons/weapon_sys_battle.h"
#include "game/progression/weapons/weapon_systerm_enter.h"
#include "game/rewards/draw/reward_random_info.h"
#include "game/ui/kit/language_label.h"
#include "tools/playtest/battle.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

using corvane::Player;

constexpr int kLevel = 2;
constexpr int kSparrow = 1, kFalcon = 16, kMagpie = 17, kSwift = 30, kKestrel = 31, kShotgun = 34;

// Enters the level first and grants the weapons once the battle is ready, so they do not change
// what the player starts with. kSwap relies on this when it expects kSparrow in hand.
void EnterWith(Session& game, std::initializer_list<int> weapons) {
  EnterLevel(game, kLevel);
  Bot(game).WaitUntilReady();
  for (const int id : weapons) Player::Instance().SetWeaponOwn(id);
}

// Backdates the start of the refill, so a tour can have a wait partly or wholly behind it without
// running that long.
void Empty(int weapon, int secondsAgo) {
  Player::Instance().SetWeaponBulletCount(weapon, 0);
  Player::Instance().OnBulletsRestore(weapon, corvane::Utils::timestamp() - secondsAgo);
}

void Open(Session& game) {
  // Shows the button by hand, so the tour does not depend on the battle offering it.
  BattleView().btn_weapon->SetActive(true);
  game.RunSeconds(0.5f);
  game.Shot("switcher_button");
  game.Tap("SwitchWeapon");
  game.WaitUntil("the battle to be held", [] { return BattleView().pauseCtrl->Pause; });
}

void Close(Session& game) {
  // Taps a point on the screen and not a named button, as the panel closes when the tap lands
  // outside it.
  game.TapAt(game.At(0.5f, 0.95f));
  game.WaitUntil("the panel to go", [] { return !engine::Scenes::FindFirst<WeaponSysBattle>(); });
  Expect(!BattleView().pauseCtrl->Pause, "the battle goes on");
}

void ExpectInHand(Session& game, int weapon) {
  game.RunSeconds(0.5f);
  const std::string& name = Tables().GetWeaponByid(weapon)->name;
  // Looked up after the half second, when the mark has moved to the new row. The name is then read
  // from the mark's own parent, which proves that it sits on the right row.
  const engine::SceneObject& mark = WeaponSysBattle::selectedImg->Object();
  Expect(BattlePlayer().Weapon()->id == weapon, name + " is in hand");
  Expect(WeaponSystermEnter::WeaponInUse(WeaponSystermEnter::weapon_Type) == weapon, name + " is saved as in use");
  Expect(mark.IsActive() && mark.Parent()->Child("Name")->Get<engine::Text>()->text == Translated(name),
         name + " is marked");
  Expect(!engine::Scenes::Find("Swapping"), "no row is covered");
}

const Tour kRefill("Switcher.Refill", [](Session& game) {
  EnterWith(game, {kFalcon, kMagpie, kKestrel, kShotgun});
  Player& save = Player::Instance();
  save.SetDollars(1000, "tour");
  // At a bullet every 30 seconds, 95 seconds give 3 with 5 seconds over, and the 24 seconds of
  // kKestrel leave 6 to wait.
  Empty(kFalcon, 95);
  Empty(kMagpie, 0);
  Empty(kKestrel, 24);
  Open(game);
  game.Shot("switcher_open");
  // kShotgun is owned as well but is no rifle, so it must be missing from the list.
  Expect(WeaponSystermEnter::owendWeaponList == std::vector{kSparrow, kFalcon, kMagpie, kKestrel}, "only own rifles");
  Expect(save.GetWeaponBulletCount(kFalcon) == 3, "95 seconds away earn three bullets");

  game.WaitToSee("00:03");
  // The countdown has just shown three seconds, so the limit allows a tenth more and no whole
  // extra second.
  game.WaitUntil("a free bullet", [&] { return save.GetWeaponBulletCount(kKestrel) == 1; }, 3.1f);
  game.Tap("Magpie");
  game.WaitToSee("+30");
  game.RunSeconds(0.5f);
  game.Shot("switcher_buy");
  game.Tap("Buy");
  ExpectInHand(game, kMagpie);
  game.Shot("switcher_bought");
  // The refill takes 990 of the 1000 dollars, or 33 for each of its 30 bullets.
  Expect(save.Dollars() == 10 && !game.Sees("00:"), "the refill is paid for and ends the wait");
  // Longer than one refill step, so a full weapon that wrongly went on filling would pass 30,
  // while kFalcon has time for its fourth bullet.
  game.RunSeconds(31);
  Expect(save.GetWeaponBulletCount(kMagpie) == 30, "the weapon stays full");
  Expect(save.GetWeaponBulletCount(kFalcon) == 4, "the others go on refilling");

  Close(game);
  Bot bot(game);
  Expect(bot.ShootOnce(), "the new weapon fires");
  game.WaitUntil("a score", [] { return BattlePlayer().CurScore() > 0; });
});

const Tour kSwap("Switcher.Swap", [](Session& game) {
  EnterWith(game, {kMagpie});
  // Lends kSwift for this level. It is not among the weapons granted above, so its row comes from
  // the loan.
  RewardRandomInfo::SetRewardID(kLevel, kSwift);
  Open(game);
  // While this is set, a tap on another row must change nothing. It has to be cleared again before
  // the next tap, or kSwift would be refused too.
  StaticObjectManager::isSwaping = true;
  game.Tap("Magpie");
  ExpectInHand(game, kSparrow);
  StaticObjectManager::isSwaping = false;
  game.Tap("Swift");
  ExpectInHand(game, kSwift);
  Expect(UIManager::CurrUseWeapon() == kSparrow, "the own weapon is remembered while a lent one is in hand");
  Close(game);
  game.RunSeconds(1);
  game.Shot("switcher_closed");
  Expect(game.CanTap("SwitchWeapon"), "the button is back");
});

const Tour kDungeon("Switcher.DungeonStock", [](Session& game) {
  EnterWith(game, {kSwift});
  // Turns an ordinary battle into a dungeon one as far as the panel can tell, so it has to be set
  // before Open.
  DungonManager::Instance().IsDungon = true;
  Player::Instance().SetDungonUsedWeapon(GlobalTypes::WeaponType::Riflt, kSparrow);
  // The number stored is bullets used and not bullets left: 4 of 10 used must show as 6.
  Player::Instance().SetDungonBullet(kSwift, 4);
  Open(game);
  game.Tap("Swift");
  ExpectInHand(game, kSwift);
  const auto count = WeaponSysBattle::selectedImg->Object().Parent()->Child("Bullets/Count");
  Expect(count->Get<engine::Text>()->text == "6", "four of ten bullets are used");
  // The dungeon keeps its choice apart, so the save still names kSparrow although ExpectInHand has
  // just found kSwift in use.
  Expect(Player::Instance().IsWeaponInUse(kSparrow), "the choice outside the dungeon is untouched");
  Close(game);
  game.RunSeconds(1);
  game.Shot("switcher_dungeon");
});

}  // namespace
}  // namespace playtest
