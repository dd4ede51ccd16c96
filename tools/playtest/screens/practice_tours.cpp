/*
 * Walks through the practice screen and what surrounds it: buying guns, daily gold for adverts,
 * the result of a battle, playing from the Enter button, and quitting or replaying. Each tour
 * opens the screen through one helper that fixes the gold and the level passed, so the sums
 * checked later are exact. The panel is looked up again at each use because it goes away with the
 * screen and a new one comes on the next opening. Rewards are checked both as the player's balance
 * and, for adverts, as lines in the analytics log.
 */
#include "engine/base/log.h"
#include "engine/message/bus.h"
#include "engine/platform/wall_clock.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/widget/text.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/records/player_info.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/scene_name.h"
#include "game/data/save/player.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/modes/practice/cs_ad_manager.h"
#include "game/modes/practice/cs_game_view.h"
#include "game/modes/practice/practice_battle.h"
#include "game/modes/practice/practice_main_panel.h"
#include "game/modes/practice/room_battle.h"
#include "game/services/local_sdk/advert_card.h"
#include "tools/playtest/battle.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/lobby.h"
#include "tools/playtest/practice.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

using corvane::Player;

// Null while the practice screen is closed, which the shop tour uses to check that Back has left
// it.
engine::Ref<PracticeMainPanel> Panel() { return engine::Scenes::FindFirst<PracticeMainPanel>(); }

/// Opens the practice screen from the lobby, with that much gold and that practice level passed.
void OpenPractice(Session& game, int dollars, int passed = 0) {
  // The levels are set before the lobby opens, so it comes up with that progress. The gold is set
  // last, so the screen opens with exactly this sum.
  game.Boot();
  PassLevelsUpTo(4, ShootPhase::Gold);
  Qel::Data::PlayerProxy::Instance().SetMaxLevelPractice(passed);
  OpenLobby(game);
  Player::Instance().SetDollars(dollars, "playtest");
  CsGameView::Open();
  // The panel can exist before its guns do, so finding it is not enough: the wait goes on until it
  // has models.
  game.WaitUntil("the practice panel has come in", [] { return Panel() && !Panel()->Models().empty(); });
  game.RunSeconds(1);
}

/// Where the practice camera shows one of the carousel's arrows.
engine::Vec2 ArrowPoint(std::string_view name) {
  // The arrows are objects in the scene, so their place has to go through the panel's own camera
  // to become a point that can be tapped.
  return Panel()->Camera()->WorldToScreen(Panel()->Carousel()->FindDeep(name)->Position());
}

engine::Vec2 ScreenPoint(const engine::SceneObject& widget) {
  return Panel()->Camera()->WorldToScreen(widget.Position());
}

void TapArrow(Session& game, std::string_view name) {
  game.TapAt(ArrowPoint(name));
  // Gives the carousel time to turn before the next tap or check.
  game.RunSeconds(0.5f);
}

int GunInUse() { return Player::Instance().GetWeaponInUseCS(); }

const Tour kShop("Practice.Shop", [](Session& game) {
  // The sum is chosen to separate the guns: 1000 pays the 600 for the second and leaves 400, too
  // little for the third at 1200.
  OpenPractice(game, 1000);
  game.Shot("practice_panel");
  Expect(game.Sees("Hornet") && game.Sees("EQUIPPED") && GunInUse() == 35, "a new player holds the first gun");
  Expect(Panel()->CurrentWeapon()->id == 35, "the carousel opens on the gun in use");
  const auto finger = Panel()->Object().FindDeep("Finger(Clone)");
  Expect(finger && glm::distance(ScreenPoint(*finger), ArrowPoint("Btn_Right")) < 30,
         "with the gold for the next gun, the finger points the way to it");

  TapArrow(game, "Btn_Right");
  game.Shot("practice_for_sale");
  Expect(game.Sees("Wasp") && game.Sees("600"), "the second gun is for sale");
  game.Tap("Buttons/Buy");
  game.RunSeconds(1.2f);
  game.Shot("practice_bought");
  Expect(Player::Instance().Dollars() == 400 && GunInUse() == 40, "buying takes the price and equips the gun");
  game.Tap("CONTINUE");
  game.RunSeconds(0.3f);
  game.Shot("practice_next_unlocked");
  // Owning the second gun is what moves the sale on to the third, which the tour visits further
  // down.
  Expect(Player::Instance().UpgradeingWeapon() == 41, "owning it puts the next gun up for sale");

  TapArrow(game, "Btn_Left");
  game.Tap("Buttons/Equip");
  Expect(GunInUse() == 35, "an older gun can be equipped again");
  // The carousel stands on the first gun, so two steps right pass the second, already owned, and
  // reach the third.
  TapArrow(game, "Btn_Right");
  TapArrow(game, "Btn_Right");
  game.Shot("practice_too_dear");
  Expect(game.Sees("Cricket") && game.Sees("1200"), "the third gun is for sale");
  // Also checks that the failed purchase changed nothing: the 400 are still there and the older
  // gun is still in use.
  Expect(!game.CanTap("Buttons/Buy") && Player::Instance().Dollars() == 400 && GunInUse() == 35,
         "without the gold, the gun cannot be bought");
  TapArrow(game, "Btn_Right");
  game.Shot("practice_locked");
  Expect(game.Sees("LOCKED"), "the guns after it are locked");

  game.Tap("Top/Back");
  WaitForLobby(game);
  game.Shot("practice_back");
  Expect(!Panel() && game.CanTap("WEAPONS"), "Back leaves the practice screen for the map");
});

/// Counts the analytics events whose line holds that text.
class EventCount {
 public:
  // Counting starts here, so an object made just before a tap leaves out whatever was logged
  // earlier. The text may stand anywhere in a line, and a line counts once however often it holds
  // it.
  explicit EventCount(std::string wanted) : wanted(std::move(wanted)) {}
  int Count() const { return count; }

 private:
  std::string wanted;
  int count = 0;
  // Declared last so that the text and the counter exist before the first line can arrive, and go
  // only after the listener has gone. The lambda holds this object's address, so the object must
  // stay where it was made.
  engine::LogListener listener{[this](engine::LogLevel, std::string_view line) {
    if (line.find(wanted) != std::string_view::npos) ++count;
  }};
};

bool DailyGoldOffered() { return Panel()->Object().Child("Bottom/DailyGold")->IsActive(); }

const Tour kDailyGold("Practice.DailyGold", [](Session& game) {
  // No gold at the start, so the balance is at all times the sum of what the adverts have paid.
  OpenPractice(game, 0, 3);
  Expect(DailyGoldOffered(), "from the third practice level on, daily gold is offered");
  game.Tap("Bottom/DailyGold");
  game.RunSeconds(0.6f);
  game.Shot("daily_gold");
  Expect(!Panel()->Models().front()->IsActive(), "the guns step aside for the panel");

  // Made before the skipped advert, so the same counter proves first that skipping reports nothing
  // and later that each grant is reported.
  const EventCount events("EVT_RWD_CS_DAILY_GOLD");
  game.Tap("Box/Watch");
  game.SkipAdvert();
  game.RunSeconds(0.5f);
  Expect(Player::Instance().TodayCount() == 0 && Player::Instance().Dollars() == 0 && events.Count() == 0,
         "a skipped advert pays nothing and counts nothing");
  game.RunSeconds(2);

  int paid = 0;
  for (int advert = 0; advert < ludra::CSAdManager::kGoldAdvertsPerDay; ++advert) {
    // The amount is asked by an index from 0 and added up: items of 100 and 150 must give balances
    // of 100 and then 250.
    paid += ludra::CSAdManager::Instance().GetDailyGold(advert);
    game.Tap("Box/Watch");
    game.WatchAdvert();
    Expect(Player::Instance().TodayCount() == advert + 1 && Player::Instance().Dollars() == paid,
           "each advert pays its item once");
    // The index starts at 0, so this is the state after two adverts.
    if (advert == 1) game.Shot("daily_gold_two");
  }
  game.RunSeconds(0.5f);
  game.Shot("daily_gold_done");
  // The skipped advert must not be in this count, or it would be one too high.
  Expect(events.Count() == ludra::CSAdManager::kGoldAdvertsPerDay, "each granted advert is reported once");
  Expect(!DailyGoldOffered(), "after the fifth, the button goes");
  // The box is still open although the button that led to it has gone, so the limit has to hold
  // here too.
  game.Tap("Box/Watch");
  game.RunSeconds(1);
  Expect(!com::tessro::AdvertCard::IsShowing() && Player::Instance().TodayCount() == 5,
         "the button stays lit, but a sixth press is refused");

  game.Tap("Box/Close");
  game.RunSeconds(0.5f);
  game.Shot("daily_gold_closed");
  Expect(Panel()->Models().front()->IsActive() && Panel()->Object().Child("Bottom/Enter")->LocalPosition().x == 0,
         "closing brings the guns back, with Enter in the middle");

  // Moves the clock on by 86,400 seconds, one day. The screen is then left and opened again, so
  // the offer is judged afresh for the new date.
  engine::WallClock::Advance(24 * 60 * 60);
  game.Tap("Top/Back");
  WaitForLobby(game);
  CsGameView::Open();
  game.WaitUntil("the practice panel", [] { return Panel() && !Panel()->Models().empty(); });
  game.RunSeconds(1);
  Expect(DailyGoldOffered() && Player::Instance().TodayCount() == 0, "the next day brings five more");
});

/// Stands in for a room battle that ends with that result: the lobby is back, with the coins paid.
void EndBattle(Session& game, bool won, int coins) {
  // Gold and passed level are set before the message goes out, so that whoever hears it finds them
  // already in place, as after a real battle.
  game.Tap("Top/Back");
  WaitForLobby(game);
  Player::Instance().SetDollars(Player::Instance().Dollars() + coins, "playtest");
  if (won) Qel::Data::PlayerProxy::Instance().SetMaxLevelPractice(1);
  engine::Bus::Broadcast(PracticeBattle::kEndMessage, won, coins);
}

const Tour kResult("Practice.Result", [](Session& game) {
  OpenPractice(game, 100);
  // From 100 gold, 1234 coins give the 1334 that is checked below.
  EndBattle(game, true, 1234);
  game.WaitToSee("ROOM CLEARED");
  game.RunSeconds(1.5f);
  game.Shot("practice_won");
  Expect(game.Sees("1,234") && Player::Instance().Dollars() == 1334, "the result shows the coins that were paid");

  const EventCount events("EVT_RWD_CS_DOUBLE_GOLD");
  game.Tap("Won/Double");
  game.WatchAdvert();
  game.RunSeconds(1.5f);
  game.Shot("practice_doubled");
  // The screen shows twice the coins, 2 x 1234 = 2468, while the balance gains them only once
  // more: 1334 + 1234 = 2568.
  Expect(game.Sees("2,468") && Player::Instance().Dollars() == 2568 && events.Count() == 1,
         "an advert pays the coins once more");
  Expect(!game.CanTap("Won/Double"), "and only once");
  game.Tap("Won/Next");
  WaitForLobby(game);
  Expect(!game.Sees("ROOM CLEARED"), "Next goes to the map");

  CsGameView::Open();
  game.WaitUntil("the practice panel", [] { return Panel() && !Panel()->Models().empty(); });
  game.RunSeconds(1);
  // Shows the level to play next, one more than the level 1 passed by the battle above.
  Expect(Panel()->Object().Child("Top/Level/Number")->Get<engine::Text>()->text == "2", "the next level is 2");
  EndBattle(game, false, 0);
  game.WaitToSee("THE MONSTERS WON");
  game.RunSeconds(1.5f);
  game.Shot("practice_lost");
  // The balance must still be the 2568 from before, and there is nothing to double.
  Expect(!game.CanTap("Won/Double") && Player::Instance().Dollars() == 2568, "a loss pays nothing");
  game.Tap("Lost/Next");
  WaitForLobby(game);
});

const Tour kPlay("Practice.Play", [](Session& game) {
  OpenPractice(game, 0);
  game.Tap("Bottom/Enter");
  WaitForBattle(game);
  Expect(Qel::Data::PlayerProxy::Instance().param.choosenFieldID == PracticeBattle::StageRow(1),
         "Enter starts the first practice stage");
  game.RunSeconds(2);
  game.Shot("practice_battle");
  Bot bot(game);
  FightPractice(game, bot);
  game.WaitForScene(SceneName::GameScene, 30);
  game.WaitToSee("COINS");
  game.RunSeconds(1.5f);
  game.Shot("practice_played");
  // The tour starts with no gold, so the whole balance is what this stage has paid.
  const int paid = Player::Instance().Dollars();
  Expect(PracticeBattle::LastOutcome().won && paid > 0 && game.Sees(std::to_string(paid)),
         "a won stage shows the coins that it paid");
  game.Tap("Won/Double");
  game.WatchAdvert();
  Expect(Player::Instance().Dollars() == 2 * paid, "the advert pays them once more");
  game.Tap("Won/Next");
  WaitForLobby(game);

  CsGameView::Open();
  game.WaitUntil("the practice panel", [] { return Panel() && !Panel()->Models().empty(); });
  game.RunSeconds(1);
  game.Tap("Bottom/Enter");
  WaitForBattle(game);
  Expect(Qel::Data::PlayerProxy::Instance().param.choosenFieldID == PracticeBattle::StageRow(2), "then the second");
  // Nobody shoots in this stage, so it can only be lost. Either sign ends the wait, the fight
  // being over or the battle having been left, so a quick scene change is not missed.
  game.WaitUntil("the monsters to win", [] { return !RoomBattle::IsFighting() || !ShootMediator::Current(); }, 120);
  game.WaitForScene(SceneName::GameScene, 30);
  game.WaitToSee("THE MONSTERS WON");
  game.RunSeconds(1.5f);
  game.Shot("practice_played_lost");
  // Still twice the first stage's pay, so the second added nothing.
  Expect(Player::Instance().Dollars() == 2 * paid && !game.CanTap("Won/Double"), "a lost stage pays nothing");
  game.Tap("Lost/Next");
  WaitForLobby(game);
});

const Tour kQuit("Practice.Quit", [](Session& game) {
  OpenPractice(game, 0);
  int ends = 0;
  // The object outlives scene changes, so ends are counted through every battle and lobby of this
  // tour.
  const auto ear = engine::SceneObject::Create("Ear");
  ear->KeepAcrossScenes();
  engine::Bus::Listen(PracticeBattle::kEndMessage, ear.Get(), [&](bool, int) { ++ends; });
  game.Tap("Bottom/Enter");
  WaitForBattle(game);
  game.RunSeconds(2);
  game.Shot("practice_quit_before");
  game.RunSeconds(2);
  // In the room, the shared machine gun setting holds the player's practice gun. The check after
  // quitting looks at the same setting.
  Expect(RoomBattle::IsFighting() && UIManager::machineGunId == GunInUse(), "the battle is under way");
  game.PressEscape();
  game.RunSeconds(0.6f);
  game.Shot("practice_quit_asked");
  game.Tap("ShootQuit/Box/Home");
  game.WaitForScene(SceneName::GameScene, 30);
  WaitForLobby(game);
  game.RunSeconds(1.5f);
  game.Shot("practice_quit_lobby");
  // The count of 0 shows that no end was announced at all, not merely that no result screen came
  // up.
  Expect(ends == 0 && !game.Sees("ROOM CLEARED") && !game.Sees("THE MONSTERS WON"),
         "a battle that is left unfinished has no result");
  Expect(!RoomBattle::Current() && UIManager::machineGunId == PracticeBattle::kDefaultGun,
         "and leaves the other battles their usual machine gun");
  // With nothing passed, the next Enter must lead to the first stage again, which is checked
  // below.
  Expect(Player::Instance().Dollars() == 0 && Qel::Data::PlayerProxy::Instance().maxLevelPractice() == 0,
         "nothing is paid or passed");

  CsGameView::Open();
  game.WaitUntil("the practice panel", [] { return Panel() && !Panel()->Models().empty(); });
  game.RunSeconds(1);
  game.Tap("Bottom/Enter");
  WaitForBattle(game);
  Expect(Qel::Data::PlayerProxy::Instance().param.choosenFieldID == PracticeBattle::StageRow(1),
         "Enter starts the first stage again");
  Expect(UIManager::machineGunId == GunInUse(), "with the gun in use");
  game.RunSeconds(3);
  game.PressEscape();
  game.RunSeconds(0.6f);
  game.Tap("ShootQuit/Box/Replay");
  // The old room must be gone first, or the wait for a battle could be met by the one that is
  // being left.
  game.WaitUntil("the room to be left", [] { return !RoomBattle::Current(); }, 30);
  WaitForBattle(game);
  game.RunSeconds(2);
  game.Shot("practice_quit_replayed");
  // Wave 0 is the first, so the replay did not carry on from where the old battle stood.
  Expect(ends == 0 && RoomBattle::IsFighting() && RoomBattle::Current()->Wave() == 0 &&
             Qel::Data::PlayerProxy::Instance().param.choosenFieldID == PracticeBattle::StageRow(1) &&
             UIManager::machineGunId == GunInUse(),
         "Replay starts the same stage afresh, with the same gun");
  Bot bot(game);
  FightPractice(game, bot);
  game.WaitForScene(SceneName::GameScene, 30);
  game.WaitToSee("COINS");
  // Three battles were started, one quit, one replaced by Replay and one fought out, and only the
  // last may announce an end.
  Expect(ends == 1 && PracticeBattle::LastOutcome().won && Player::Instance().Dollars() > 0,
         "and that battle ends and pays as usual");
  game.Tap("Won/Next");
  WaitForLobby(game);
});

}  // namespace
}  // namespace playtest
