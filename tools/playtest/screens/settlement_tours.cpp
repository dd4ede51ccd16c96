/*
 * Plays the end-of-battle screens as scripted tours and checks what they show, pay and hand on.
 * Each tour is a namespace-level constant that pairs a name with a lambda. A helper boots the game
 * and puts a finished battle into the shared singletons, then the tour spawns or opens a panel,
 * runs time forward, takes shots and states its expectations. Settlement panels are judged by the
 * pending coins in UIManager, lobby results by the saved Player, so balances are reset or noted
 * before the step under test. Table rows and preferences are also shared state, and they are
 * written after Boot.
 */
#include "engine/platform/preferences.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scenes.h"
#include "game/core/global.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/settlement/battle_result_panel.h"
#include "game/hud/settlement/countdown_settlement.h"
#include "game/hud/settlement/crown_settlement_panel.h"
#include "game/hud/settlement/game_win_settle.h"
#include "game/hud/settlement/settle_ani_ctrl.h"
#include "game/hud/settlement/settlement_steps.h"
#include "game/hud/settlement/win_or_lose_panel.h"
#include "game/hud/widgets/obstacle_info.h"
#include "game/hud/widgets/scene_components.h"
#include "game/lobby/entry/to_evaluate.h"
#include "game/lobby/shell/game_view.h"
#include "game/rewards/draw/reward_random_info.h"
#include "game/rewards/gifts/giving_weapons_panel.h"
#include "game/rewards/reward_box/reward_box_viwe.h"
#include "game/rewards/slot_machine/slot_machine_view.h"
#include "game/ui/framework/ludra_utils.h"
#include "game/ui/widgets/fail_panel.h"
#include "tools/playtest/lobby.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

using Qel::Data::PlayerProxy;
using Qel::Data::PlayerShootParam;

/// Level 1's stars are worth 100, 150 and 200 coins.
constexpr int kSilverCoins = 250, kAllStarCoins = 450;

// Fills in only the phase and the score. It also serves lost battles, so a caller whose panel
// depends on winLose has to set that field itself, as ShowLobbyResult and ShowWinOrLose do.
PlayerShootParam WonWith(ShootPhase phase, int score) {
  PlayerShootParam param;
  param.phase = phase;
  param.score = score;
  return param;
}

/// A battle on level 1 has just ended, with the pending coins empty.
void EndBattleOnLevelOne(Session& game) {
  game.Boot();
  engine::Scenes::LoadNow("Bake_Harbour");
  Ludra::Utils::CreatUICanvas();
  PlayerProxy::Instance().CreateMatch(1);
  // ExpectPending compares totals and not differences, so both balances have to start from zero
  // here.
  UIManager::SetTempCoins(0);
  UIManager::SetTempDiamonds(0);
}

// The match is exact in both currencies, so a payment made twice fails just as a missing one does.
// The message gives the expected pair first and the pending pair second.
void ExpectPending(int coins, int diamonds, std::string_view when) {
  Expect(UIManager::TempCoins() == coins && UIManager::TempDiamonds() == diamonds,
         fmt::format("{}: {} coins and {} diamonds are pending, not {} and {}", when, coins, diamonds,
                     UIManager::TempCoins(), UIManager::TempDiamonds()));
}

const Tour kCountdown("Settlement.Countdown", [](Session& game) {
  EndBattleOnLevelOne(game);
  PlayerShootParam param;
  // Dollars come in two entries to show that the box adds up entries of one currency: 60 + 20 =
  // 80, next to 3 diamonds.
  param.getCurrencies = {
      {Global::CurrencyType::Dollar, 60}, {Global::CurrencyType::Dollar, 20}, {Global::CurrencyType::Diamond, 3}};
  const auto box = engine::Spawn("UnPack/CountDowSettle")->Get<CountdownSettlement>();
  box->OnSettleCurrency(param);
  box->PalyEnterAni();
  game.RunSeconds(2.5f);
  game.Shot("settlement_countdown");
  Expect(game.Sees("80") && game.Sees("3"), "the dollars and diamonds count up");
  game.Tap("COLLECT");
  game.RunSeconds(0.5f);
  // Half a second after the tap neither button may still react, since a second touch on either
  // would pay again. The total of 80 below would then no longer hold.
  Expect(!game.CanTap("COLLECT") && !game.CanTap("x4"), "both buttons stop taking touches at the first payment");
  ExpectPending(80, 3, "a collected box pays once");
});

const Tour kCountdownBonuses("Settlement.CountdownMateAndTalent", [](Session& game) {
  constexpr int kGoldMate = 1, kGoldTalent = 5;
  // The features are chosen before EndBattleOnLevelOne because that helper boots the game.
  game.options.featuresOn = {corvane::ContrastTest::ADD_GAMEMATE, corvane::ContrastTest::ADD_DUNGEON_EXPEDITION};
  EndBattleOnLevelOne(game);
  corvane::Player& player = corvane::Player::Instance();
  // Owning the mate takes a full set of its pieces, so each piece gets its own maxFragmentCount of
  // fragments.
  for (const int piece : Tables().GetGameMateByID(kGoldMate)->equipments) {
    player.AddEquipmentFragments(piece, Tables().GetMateEquipmentByID(piece)->maxFragmentCount);
  }
  // Each call adds one point, and the expected sum below counts on two.
  player.AddTalentSkills(kGoldTalent);
  player.AddTalentSkills(kGoldTalent);
  PlayerShootParam param;
  // With 80 the check can tell compounding from plain adding: 80 + 8 = 88, and 88 + 8.8 = 96.8
  // rounds up to 97, while two tenths of the original 80 would give only 96.
  param.getCurrencies = {{Global::CurrencyType::Dollar, 80}};
  const auto box = engine::Spawn("UnPack/CountDowSettle")->Get<CountdownSettlement>();
  box->OnSettleCurrency(param);
  box->PalyEnterAni();
  game.RunSeconds(2.5f);
  game.Shot("settlement_countdown_bonuses");
  // The mate adds a tenth, 8, and two points of the talent a tenth of the 88 that makes, rounded up.
  Expect(box->Dollars() == 97 && game.Sees("97"),
         fmt::format("80 collected dollars count to 97, not {}", box->Dollars()));
  game.Tap("COLLECT");
  ExpectPending(97, 0, "the box pays what it shows");
});

const Tour kCountdownAdvert("Settlement.CountdownBuffAndAdvert", [](Session& game) {
  EndBattleOnLevelOne(game);
  // Puts a gold buff into slot 1 before the box is spawned. The slot reads 0 again once the buff
  // has been used, which is checked below.
  RewardRandomInfo::SetRewardID(1, 150);
  PlayerShootParam param;
  param.getCurrencies = {{Global::CurrencyType::Dollar, 100}};
  const auto box = engine::Spawn("UnPack/CountDowSettle")->Get<CountdownSettlement>();
  box->OnSettleCurrency(param);
  box->PalyEnterAni();
  // Checked before time runs on, while the count has not yet been tripled. A collection at this
  // moment would pay 100 instead of 300.
  Expect(!game.CanTap("COLLECT"), "the buttons wait for the gold buff");
  game.RunSeconds(1.7f);
  game.Shot("settlement_countdown_buff");
  game.WaitToSee("300");
  Expect(RewardRandomInfo::GetRewardItemID(1) == 0, "the buff is used up");
  game.Tap("x4");
  game.WatchAdvert();
  game.RunSeconds(1.5f);
  game.Shot("settlement_countdown_advert");
  game.WaitToSee("1200");
  Expect(!game.CanTap("COLLECT"), "the box cannot be collected again");
  // 100 dollars become 300 with the buff and 1200 with the advert. A total of 1500 would mean that
  // the 300 had been paid as well as the 1200.
  ExpectPending(1200, 0, "the advert pays four times the tripled dollars, and nothing more");
});

const Tour kWin("Settlement.Win", [](Session& game) {
  EndBattleOnLevelOne(game);
  int continued = 0, ended = 0;
  const auto panel = engine::Spawn("UnPack/SettlePanelOfWinNew")->Get<GameWinSettle>();
  // The two callbacks mark different moments: endCallBack runs when the settlement is over, and
  // the one given to SettleAniPlay when the first count is done. Both counters are locals captured
  // by reference, so they are only valid while this tour runs.
  panel->endCallBack = {nullptr, [&] { ++ended; }};
  PlayerShootParam param = WonWith(ShootPhase::Silver, 320);
  param.residueBullets = 3;
  panel->SettleAniPlay(param, {nullptr, [&] { ++continued; }});
  game.RunSeconds(2.4f);
  game.Shot("settlement_win");
  Expect(game.Sees("320") && game.Sees("250"), "the score and two stars' coins show");
  // Silver stands for two stars, 100 + 150 = 250. They are already pending here, before the advert
  // is touched, so the advert has to add only another 250.
  ExpectPending(kSilverCoins, 0, "the stars pay once");
  game.RunSeconds(0.5f);
  Expect(continued == 1, "the caller goes on after the count");
  game.Tap("x2");
  game.WatchAdvert();
  game.WaitToSee("500");
  game.RunSeconds(2);
  game.Shot("settlement_win_advert");
  // 250 from the stars and 250 from the advert make 500. Paying the doubled sum on top of the
  // first would leave 750.
  ExpectPending(2 * kSilverCoins, 0, "the advert doubles the coins");
  Expect(ended == 1 && game.CanTap("x2"), "the advert's doubling ends the settlement once, and its button stays");
});

const Tour kCrown("Settlement.Crown", [](Session& game) {
  EndBattleOnLevelOne(game);
  RewardRandomInfo::SetRewardID(1, 120);
  int continued = 0;
  const auto panel = engine::Spawn("UnPack/SettlePanelOfCrown")->Get<CrownSettlementPanel>();
  panel->OnCrownEnter(WonWith(ShootPhase::Crown, 510), *Tables().GetChallengeDataByID(1),
                      {nullptr, [&] { ++continued; }});
  // No time has run since OnCrownEnter, so the 100 + 150 + 200 = 450 must be paid inside that call
  // and not at the end of the animation.
  ExpectPending(kAllStarCoins, 0, "a crown pays all three stars at once");
  game.RunSeconds(4.5f);
  game.Shot("settlement_crown");
  game.WaitToSee("1350");
  game.RunSeconds(1.5f);
  // The 450 are pending already, so the buff may add only 900 to reach 1350.
  ExpectPending(3 * kAllStarCoins, 0, "the gold buff triples them");
  Expect(continued == 1 && RewardRandomInfo::GetRewardItemID(1) == 0, "the buff is used, and the caller goes on");
  game.Tap("CLAIM");
});

const Tour kShotgunCrown("Settlement.ShotgunCrown", [](Session& game) {
  constexpr int kShotgunLevel = 4;
  EndBattleOnLevelOne(game);
  // Replaces the level 1 match that the helper has just created, so that the match and the
  // challenge row below both belong to level 4.
  PlayerProxy::Instance().CreateMatch(kShotgunLevel);
  // Writes to the shared table row itself, before the panel is spawned. The 3 is the number of lit
  // pips that the tour expects.
  const_cast<corvane::LevelDefine&>(*Tables().GetLevelByID(kShotgunLevel)).crownPower = 3;
  const auto panel = engine::Spawn("UnPack/SettlePanelOfCrown")->Get<CrownSettlementPanel>();
  panel->OnCrownEnter(WonWith(ShootPhase::Crown, 600), *Tables().GetChallengeDataByID(kShotgunLevel), {});
  game.RunSeconds(3.5f);
  game.Shot("settlement_crown_shotgun");
  const auto pips = panel->Object().Child("Power/Energy");
  int lit = 0;
  // Counts the active children, since unlit pips stay in the hierarchy as inactive objects. The
  // parent's own flag is checked separately, because a hidden row could still hold three active
  // children.
  for (int i = 0; i < pips->ChildCount(); ++i) lit += pips->ChildAt(i)->IsActive() ? 1 : 0;
  Expect(pips->IsActive() && lit == 3 && !panel->Object().Child("Power/Heart")->IsActive(),
         fmt::format("a shotgun's crown lights three energy pips, not {}", lit));
});

const Tour kRewardBox("RewardBox", [](Session& game) {
  game.Boot();
  PassLevelsUpTo(10, ShootPhase::Gold);
  OpenLobby(game);
  // Taken after the lobby is open, so coins from the levels passed on the way don't count as the
  // card's payment.
  const int before = corvane::Player::Instance().Dollars();
  int next = 0;
  RewardBoxViwe::OnNextLevelAction = {nullptr, [&] { ++next; }};
  const auto box = engine::Spawn(RewardBoxViwe::kPath)->Get<RewardBoxViwe>();
  game.RunSeconds(1.6f);
  game.Shot("reward_box_open");
  game.WaitUntil("Next shows", [&] { return game.CanTap("Next"); });
  game.Shot("reward_box_card");
  const int paid = corvane::Player::Instance().Dollars() - before;
  const int stars = static_cast<int>(UIManager::GetLuckyDrawDollars());
  // Multiplying before dividing keeps the upper bound exact except for a final half: 450 gives
  // 1125, and 451 gives 1127. The card's own count must match too, so it cannot show one sum and
  // pay another.
  Expect(paid >= stars && paid <= stars * 5 / 2 && paid == box->Rewards().front().Count,
         fmt::format("the card pays its {} dollars, between one and two and a half times {}", paid, stars));
  // The second tap tries to run the action again while the box is closing, and the counter must
  // still stand at 1.
  game.TapTwice("Next");
  Expect(next == 1 && !game.Sees("REWARD BOX"), "Next runs its action once and closes the box");
});

/// Shows the lobby's result of a battle on `level`, with the highest level cleared and the reward level stored.
void ShowLobbyResult(Session& game, int level, int maxLevel, int storedRewardLevel, ShootPhase phase,
                     bool dropKey = false) {
  game.Boot();
  PassLevelsUpTo(maxLevel, ShootPhase::Gold);
  OpenLobby(game);
  // Written after the levels are passed and the lobby is open, so the result finds this value
  // whatever those steps stored. A value one below maxLevel leaves the newest reward on the path
  // still to be given.
  engine::Preferences::SetInt("REWARD_MAX_LEVEL", storedRewardLevel);
  PlayerProxy& proxy = PlayerProxy::Instance();
  proxy.SetMaxlevel(maxLevel);
  proxy.CreateMatch(level);
  proxy.shootParam = WonWith(phase, 410);
  // The panel is told of a loss through winLose, which WonWith leaves alone, so it is derived from
  // the phase here.
  proxy.shootParam.winLose = phase == ShootPhase::Fail ? Qel::Data::WinOrLose::Lose : Qel::Data::WinOrLose::Win;
  proxy.shootParam.dropKey = dropKey;
  GameView::root->Get<GameView>()->showWinOrlose(proxy, {nullptr, [] {}});
}

const Tour kRewardPath("LobbyResult.RewardPath", [](Session& game) {
  constexpr int kRewardWeapon = 16;
  UIManager::rewardWeaponList = {kRewardWeapon, 2};
  ShowLobbyResult(game, 10, 10, 9, ShootPhase::Gold);
  // Set a second time because the helper boots the game, opens the lobby and shows the result in
  // between. Whatever those steps do to the list, the path now plays on with these weapons.
  UIManager::rewardWeaponList = {kRewardWeapon, 2};
  game.RunSeconds(0.95f);
  game.Shot("lobby_result_path");
  // Waits for ownership in the save and not for a fixed time, so the tour doesn't depend on the
  // exact length of the path's animation.
  game.WaitUntil("the weapon is shown", [&] { return corvane::Player::Instance().IsWeaponOwn(kRewardWeapon); });
  game.RunSeconds(1);
  game.Shot("lobby_result_weapon");
  // The stored level moves from 9 to 10, which keeps the same reward from being given again.
  Expect(engine::Preferences::GetInt("REWARD_MAX_LEVEL") == 10, "the path's reward is stored as shown");
  game.Tap("Model/Get");
  game.RunSeconds(0.5f);
  game.Shot("lobby_result_next");
  game.Tap("Win/Next");
  game.WaitToSee("LEVEL 11", 5);
  Expect(Global::currLevel() == 11, "Next goes on to the next level's panel");
});

const Tour kRewardBoxOnThePath("LobbyResult.RewardBoxOnThePath", [](Session& game) {
  game.options.featuresOn = {corvane::ContrastTest::OpenTask};
  ShowLobbyResult(game, 20, 20, 19, ShootPhase::Gold);
  UIManager::rewardWeaponList = {16, 0};
  // Noted after the helper, so that only the box can raise the balance the tour waits on.
  const int before = corvane::Player::Instance().Dollars();
  game.RunSeconds(1.2f);
  game.Shot("lobby_result_box_slot");
  game.WaitUntil("the box has paid", [&] { return corvane::Player::Instance().Dollars() > before; });
  game.RunSeconds(1.6f);
  game.Shot("lobby_result_box");
  Expect(engine::Preferences::GetInt("REWARD_MAX_LEVEL") == 20, "the box slot's reward is stored as shown");
  game.Tap("Next");
  game.WaitToSee("LEVEL 21", 5);
  Expect(Global::currLevel() == 21 && !game.Sees("REWARD BOX"), "the box's Next goes on to the next level");
});

const Tour kKeyFlight("LobbyResult.KeyFlight", [](Session& game) {
  game.Boot();
  // ShowLobbyResult boots the game again, so these keys have to outlast a second Boot. With the
  // dropped one, 2 + 1 = 3 is just enough to open the slots.
  corvane::Player::Instance().SetKeys(2);
  // Level 24 is played again with 25 already cleared, and the reward level stands at 25 as well.
  // Next therefore leads to level 25 and not to 26.
  ShowLobbyResult(game, 24, 25, 25, ShootPhase::Gold, true);
  UIManager::rewardWeaponList = {16, 2, 17};
  game.RunSeconds(1.5f);
  game.Shot("lobby_result_key");
  game.RunSeconds(1.5f);
  game.Shot("lobby_result_keys_full");
  const auto machine = engine::Scenes::FindFirst<SlotMachineView>();
  Expect(corvane::Player::Instance().Keys() == 3 && machine, "the dropped key is added once, and three open the slots");
  const auto gun = engine::Scenes::FindFirst<BattleResultPanel>()->curWeapon;
  // Compares the object itself, not just the weapon's kind: the slots borrow the very gun that the
  // result panel still refers to.
  Expect(gun && machine->curWeapon == gun && !gun->IsActive(), "the slots hold the path's gun, hidden beneath them");
  // Stands in for the player closing the slots. The gun must not go down with the machine, and two
  // frames pass before it is looked at again.
  machine->Object().Destroy();
  game.RunFrames(2);
  game.Shot("lobby_result_after_slots");
  Expect(gun->IsActive(), "closing the slots shows the gun again");
  game.Tap("Win/Next");
  game.WaitToSee("LEVEL 25", 5);
});

const Tour kParachute("LobbyResult.ParachuteBonus", [](Session& game) {
  // The stored level equals the highest one, so no reward on the path is outstanding and the
  // parachute can be offered.
  ShowLobbyResult(game, 15, 15, 15, ShootPhase::Gold);
  game.WaitUntil("the bonus is offered", [&] { return game.CanTap("Win/Parachute"); });
  Expect(UIManager::RewardExhibitionCount() == 1, "the offer is counted for the day");
  game.RunSeconds(1);
  game.Shot("lobby_result_parachute");
  // Taken after the offer appears and before it is accepted, so the difference at the end is the
  // bonus alone.
  const int before = corvane::Player::Instance().Dollars();
  game.Tap("Win/Parachute");
  game.RunSeconds(2.5f);
  game.Shot("lobby_result_bonus");
  // Uses the game's own sum for level 15, so the tour keeps up with changes to the level tables.
  const int stars = settlement::ThreeStarCoins(15);
  Expect(game.Sees(std::to_string(stars)), "the bonus counts the level's three stars");
  game.Tap("COLLECT");
  game.RunSeconds(1.5f);
  const int paid = corvane::Player::Instance().Dollars() - before;
  Expect(paid == stars && !game.Sees("BONUS"), fmt::format("the bonus pays {} once and closes, not {}", stars, paid));
});

const Tour kRewardPathMidway("LobbyResult.RewardPathMidway", [](Session& game) {
  // The reward level lags by one, as in the tours that do get a reward, but dropKey keeps its
  // default of false. The key slot then has nothing to give, and 23 must stay stored.
  ShowLobbyResult(game, 24, 24, 23, ShootPhase::Silver);
  game.RunSeconds(1.5f);
  game.Shot("lobby_result_midway");
  Expect(engine::Preferences::GetInt("REWARD_MAX_LEVEL") == 23, "a key slot without a dropped key leaves the reward");
  game.Tap("Win/Replay");
  game.RunSeconds(0.5f);
});

const Tour kLobbyLoss("LobbyResult.Loss", [](Session& game) {
  // The lost level 5 lies one above the highest cleared level, 4, as a first attempt would.
  // ShootPhase::Fail makes the helper set winLose to Lose.
  ShowLobbyResult(game, 5, 4, 4, ShootPhase::Fail);
  game.RunSeconds(1);
  game.Shot("lobby_result_loss");
  Expect(game.Sees("LEVEL FAILED") && game.Sees("410"), "a loss shows the score");
  game.Tap("MAP");
  game.RunSeconds(0.5f);
  Expect(!game.Sees("LEVEL FAILED"), "the map closes the panel");
});

/// Opens the panel of a lost level 3 with that much stamina, and gives how often its close button ran the job.
std::shared_ptr<int> OpenFailPanel(Session& game, int stamina) {
  EndBattleOnLevelOne(game);
  PlayerProxy::Instance().CreateMatch(3);
  // Set after Boot and before the panel exists, because opening the panel is what spends a point.
  corvane::Player::Instance().SetHp(stamina);
  // The counter is shared because the close job runs long after this function has returned, when a
  // local captured by reference would be gone.
  auto closed = std::make_shared<int>(0);
  const auto panel = engine::Spawn(FailPanel::kPath)->Get<FailPanel>();
  panel->OnInit(PlayerProxy::Instance(), nullptr, {nullptr, [closed, panel] {
                                                     ++*closed;
                                                     panel->Object().Destroy();
                                                   }});
  return closed;
}

const Tour kFailPanel("FailPanel", [](Session& game) {
  const auto closed = OpenFailPanel(game, 3);
  // No time has run yet, so the point goes as the panel opens, 3 - 1 = 2, and not when the player
  // chooses something.
  Expect(corvane::Player::Instance().Hp() == 2, "one point of stamina is spent and saved");
  game.RunSeconds(0.9f);
  game.Shot("fail_panel");
  Expect(game.Sees("LEVEL FAILED") && game.CanTap("REPLAY"), "stamina is left for another go");
  game.Tap("Close");
  Expect(*closed == 1 && corvane::Player::Instance().Hp() == 2, "closing runs the job and spends nothing more");
});

const Tour kFailPanelLastPoint("FailPanel.LastPoint", [](Session& game) {
  const auto closed = OpenFailPanel(game, 1);
  game.RunSeconds(1.5f);
  game.Shot("fail_panel_last");
  // The last point is spent by the same opening step, 1 - 1 = 0, and this is the boundary at which
  // the replay button has to go.
  Expect(corvane::Player::Instance().Hp() == 0 && !game.Sees("REPLAY"), "without stamina there is no replay");
  game.Tap("Close");
  Expect(*closed == 1, "the panel closes");
});

const Tour kStarFlight("Settlement.StarFlight", [](Session& game) {
  EndBattleOnLevelOne(game);
  const auto flight = engine::Spawn("UnPack/SettleStarAni")->Get<SettleAniCtrl>();
  game.RunFrames(2);
  int done = 0;
  flight->PlayStarAni(WonWith(ShootPhase::Gold, 0), 3, {}, {nullptr, [&] { ++done; }});
  game.RunSeconds(0.2f);
  game.Shot("star_flight_medals");
  game.RunSeconds(0.55f);
  game.Shot("star_flight_bullets");
  // This is 0.75 seconds into the flight. Together with the check at 1.25 seconds it pins the end
  // between the two, so a change of the animation's timing may need new waits here.
  Expect(done == 0, "the bullets are still flying");
  game.RunSeconds(0.5f);
  Expect(done == 1, "after the medals and three bullets, the flourish ends once");
  flight->Object().Destroy();
});

using Prompt = corvane::TargetController::TargetPromptType;
using Obstacle = corvane::TargetController::ObstacleType;

/// Shows the exhibition of that obstacle, and gives how often it ended.
std::shared_ptr<int> ShowObstacle(Session& game, const std::string& name, Prompt prompt, Obstacle obstacle) {
  EndBattleOnLevelOne(game);
  const auto target = engine::SceneObject::Create("Cue");
  const auto controller = target->Add<corvane::TargetController>();
  // Both fields are filled in before the controller is handed over. The prompt type decides
  // between the words DO NOT SHOOT and SHOOT IT.
  controller->promptType = prompt;
  controller->TcType = obstacle;
  // Shared with the callback for the same reason as in OpenFailPanel: the exhibition ends after
  // this function has returned.
  auto ended = std::make_shared<int>(0);
  engine::Spawn(ObstacleInfo::kPath)->Get<ObstacleInfo>()->ShowObstacleCue(name, controller, {nullptr, [ended] {
                                                                                                ++*ended;
                                                                                              }});
  return ended;
}

const Tour kObstacleWoman("Obstacle.Woman", [](Session& game) {
  const auto ended = ShowObstacle(game, "Woman_Warrior", Prompt::ForbidAttack, Obstacle::Woman);
  game.RunSeconds(1);
  game.Shot("obstacle_woman");
  Expect(game.Sees("DO NOT SHOOT"), "the cue says that she must not be shot");
  // Looked up before the panel is closed, so its rotation is at hand to compare with the heart's.
  const engine::Ref<engine::SceneObject> chest = engine::Scenes::FindFirst<ObstacleInfo>()->Model()->ChildAt(0);
  game.Tap("Close");
  const auto heart = engine::Scenes::Find("Heart(Clone)");
  // The dot product of two unit quaternions is the cosine of half the angle between them, and its
  // absolute value is taken because q and -q are the same rotation. Above 0.9999 the two differ by
  // less than about 1.6 degrees.
  Expect(heart && std::abs(glm::dot(heart->Rotation(), chest->Rotation())) > 0.9999f,
         "her heart comes out of her chest, turned as it is");
  game.RunSeconds(0.7f);
  game.Shot("obstacle_heart");
  // At 0.7 seconds the callback must not have run, and by 2.2 seconds it must have run once.
  // Ending early would let the caller go on while the heart is still in the air.
  Expect(*ended == 0 && !game.CanTap("Close"), "her heart flies first, and the panel takes no more touches");
  game.RunSeconds(1.5f);
  Expect(*ended == 1 && !game.Sees("DO NOT SHOOT"), "the exhibition ends once the heart has arrived");
});

const Tour kObstacleDrum("Obstacle.Drum", [](Session& game) {
  const auto ended = ShowObstacle(game, "OilDrum", Prompt::CanAttack, Obstacle::OilDrum);
  game.RunSeconds(1);
  game.Shot("obstacle_drum");
  Expect(game.Sees("SHOOT IT"), "the cue says that it may be shot");
  game.Tap("Close");
  // Two frames are enough here, unlike for the woman, because no heart has to fly before the
  // callback.
  game.RunFrames(2);
  Expect(*ended == 1 && !game.Sees("SHOOT IT"), "closing ends it at once");
});

const Tour kShadow("Scene.ShadowPlane", [](Session& game) {
  EndBattleOnLevelOne(game);
  const auto walker = engine::SceneObject::Create("Walker");
  walker->SetPosition({1, 3, 12});
  const auto shadow = walker->Add<ShadowPlane>();
  shadow->Initialize();
  Expect(static_cast<bool>(shadow->Shadow()), "there is ground under the walker");
  // Moves the walker on every axis. The shadow has to copy x and z but not the height: it must
  // stay below 1 while the walker is at 5.
  walker->SetPosition({2, 5, 14});
  game.RunFrames(2);
  const engine::Vec3 at = shadow->Shadow()->Position();
  Expect(std::abs(at.x - 2) < 0.01f && std::abs(at.z - 14) < 0.01f && at.y < 1, "the shadow follows on the ground");
  const auto flier = engine::SceneObject::Create("Flier");
  // So far along z that the harbour's ground doesn't reach it. Shadow() must then be empty, so
  // callers have to test it before use.
  flier->SetPosition({0, 0, 100000});
  const auto none = flier->Add<ShadowPlane>();
  none->Initialize();
  Expect(!none->Shadow(), "with no ground below there is no shadow");
});

/// Opens the older lobby result over the map after a battle on `level`, which unlocks `rewards`.
void ShowWinOrLose(Session& game, int level, ShootPhase phase, std::string rewards) {
  game.Boot();
  PassLevelsUpTo(level, ShootPhase::Gold);
  OpenLobby(game);
  // Writes the unlock into the shared table row before the panel is spawned. Entries are parted by
  // | and their fields by a colon: 1:1:300 pays 300 dollars, 1:2:20 pays 20 diamonds, and 0:16:1
  // unlocks weapon 16.
  const_cast<corvane::LevelDefine&>(*Tables().GetLevelByID(level)).rewardedItems = std::move(rewards);
  PlayerProxy& proxy = PlayerProxy::Instance();
  proxy.SetMaxlevel(level);
  proxy.CreateMatch(level);
  proxy.shootParam = WonWith(phase, 380);
  proxy.shootParam.winLose = phase == ShootPhase::Fail ? Qel::Data::WinOrLose::Lose : Qel::Data::WinOrLose::Win;
  // Hides the lobby's first child, so that its texts and buttons don't mix with those of the
  // panel.
  GameView::root->ChildAt(0)->SetActive(false);
  engine::Spawn(WinOrLosePanel::kPath)->Get<WinOrLosePanel>()->showWinOrLose(proxy.shootParam, {});
}

const Tour kWinOrLoseCurrency("WinOrLose.Currency", [](Session& game) {
  ShowWinOrLose(game, 13, ShootPhase::Gold, "1:1:300|1:2:20");
  corvane::Player& player = corvane::Player::Instance();
  // Passing the levels may have left a balance, so the unlock is measured as a difference from
  // here.
  const int dollars = player.Dollars(), diamonds = player.Diamonds();
  game.RunSeconds(1.2f);
  game.Shot("win_or_lose_track");
  Expect(!game.CanTap("Win/Next"), "the way on waits for the unlock");
  game.WaitToSee("300");
  game.RunSeconds(1);
  game.Shot("win_or_lose_currency");
  game.Tap("COLLECT");
  game.RunSeconds(1.5f);
  Expect(player.Dollars() - dollars == 300 && player.Diamonds() - diamonds == 20,
         fmt::format("the unlock pays 300 dollars and 20 diamonds, not {} and {}", player.Dollars() - dollars,
                     player.Diamonds() - diamonds));
  game.Shot("win_or_lose_paid");
  // The panel shortens balances for display, so the expected text goes through the same conversion
  // and not through std::to_string.
  Expect(game.Sees(Global::CurrencyScaleConversion(player.Dollars())), "the panel shows the new balance");
  game.Tap("Win/Next");
  game.WaitToSee("LEVEL 14", 5);
});

const Tour kWinOrLoseWeapons("WinOrLose.Weapons", [](Session& game) {
  ShowWinOrLose(game, 13, ShootPhase::Silver, "0:16:1|0:17:1");
  game.RunSeconds(3);
  game.Shot("win_or_lose_weapons");
  Expect(game.Sees("NEW WEAPONS") && !game.Sees("LEVEL CLEARED"), "the carousel takes the panel's place");
  // Back acts on the topmost screen only. If one press closed both, the checks for LEVEL CLEARED
  // and Win/Next just below would fail.
  game.Tap("Back");
  game.RunSeconds(0.5f);
  game.Shot("win_or_lose_after_weapons");
  Expect(game.Sees("LEVEL CLEARED") && !game.Sees("NEW WEAPONS") && game.CanTap("Win/Next"),
         "Back first closes the carousel");
  game.Tap("Back");
  game.RunSeconds(0.5f);
  Expect(!game.Sees("LEVEL CLEARED"), "and then the panel");
});

const Tour kWinOrLoseBuy("WinOrLose.BuyFromTheCarousel", [](Session& game) {
  constexpr int kKestrel = 31, kChange = 600;
  ShowWinOrLose(game, 13, ShootPhase::Gold, "0:31:1");
  corvane::Player& player = corvane::Player::Instance();
  const int price = Tables().GetWeaponByid(kKestrel)->price;
  // Leaves exactly 600 after one purchase, so a second charge shows up in the balance. It is set
  // before time runs on, so the carousel opens with this sum.
  player.SetDollars(price + kChange, "playtest");
  game.RunSeconds(3);
  game.Shot("win_or_lose_for_sale");
  Expect(game.Sees("Kestrel") && game.Sees(std::to_string(price)) && game.Sees(std::to_string(price + kChange)),
         "the carousel offers the level's weapon");
  game.Tap("Panel/Buy");
  game.RunSeconds(0.5f);
  game.Shot("win_or_lose_bought");
  // The old balance must also be gone from the screen, since a panel that only added the new text
  // would still show price + 600.
  Expect(player.Dollars() == kChange && player.IsWeaponOwn(kKestrel) && game.Sees(std::to_string(kChange)) &&
             !game.Sees(std::to_string(price + kChange)),
         "buying it charges once and the panel's balance follows");
  game.Tap("CONTINUE");
  game.RunSeconds(0.5f);
  Expect(game.Sees("LEVEL CLEARED") && game.CanTap("Win/Next") && player.Dollars() == kChange,
         "leading on closes the carousel and charges nothing more");
  game.Tap("Back");
  game.RunSeconds(0.5f);
  Expect(!game.Sees("LEVEL CLEARED"), "with the carousel gone, Back closes the panel");
});

const Tour kWinOrLoseGift("WinOrLose.GiftBeforeLevel25", [](Session& game) {
  ShowWinOrLose(game, 24, ShootPhase::Gold, "");
  game.RunSeconds(1.5f);
  game.Tap("Win/Next");
  game.WaitUntil("the gift panel opens",
                 [] { return static_cast<bool>(engine::Scenes::FindFirst<GivingWeaponsPanel>()); });
  game.RunSeconds(1);
  game.Shot("win_or_lose_gift");
  // Next has already moved the current level from 24 to 25, so the gift belongs to the level ahead
  // and not to the one just won.
  Expect(Global::currLevel() == 25 && !game.Sees("LEVEL CLEARED"), "the next level's gift comes in place of its panel");
});

const Tour kWinOrLoseRatingGift("WinOrLose.GiftAtTheRating", [](Session& game) {
  ShowWinOrLose(game, 6, ShootPhase::Gold, "");
  corvane::Player& player = corvane::Player::Instance();
  const int dollars = player.Dollars();
  game.RunSeconds(1.5f);
  game.Tap("Win/Next");
  game.WaitUntil("the gift panel opens",
                 [] { return static_cast<bool>(engine::Scenes::FindFirst<GivingWeaponsPanel>()); });
  game.RunSeconds(1);
  game.Shot("win_or_lose_rating_gift");
  // The two prompts have to come one after the other. ToEvaluate must not exist yet, or it would
  // lie hidden beneath the gift.
  Expect(Global::currLevel() == 7 && game.Sees("GIFT") && !engine::Scenes::FindFirst<ToEvaluate>(),
         "level 7 asks for a rating, and the money gift comes first");
  game.Tap("Panel/Claim");
  game.RunSeconds(2.2f);
  // The gift takes two steps, first the panel's Claim and then the box's. The double tap on the
  // second one tests that the 1000 is paid only once.
  game.TapTwice("Box/Claim");
  game.RunSeconds(1.5f);
  game.Shot("win_or_lose_rating_after_gift");
  Expect(player.Dollars() - dollars == GivingWeaponsPanel::kCurrencyGift && engine::Scenes::FindFirst<ToEvaluate>(),
         fmt::format("the gift pays 1000 once, not {}, and the rating prompt follows", player.Dollars() - dollars));
  Expect(!engine::Scenes::FindFirst<GivingWeaponsPanel>() && game.CanTap("LATER"), "with the gift gone from over it");
  // Declining the rating must still lead on to level 7, whose panel the gift and the prompt have
  // held back.
  game.Tap("LATER");
  game.WaitToSee("LEVEL 7", 5);
});

const Tour kWinOrLoseLoss("WinOrLose.Loss", [](Session& game) {
  ShowWinOrLose(game, 6, ShootPhase::Fail, "");
  game.RunSeconds(1);
  game.Shot("win_or_lose_loss");
  Expect(game.Sees("LEVEL FAILED") && game.Sees("380"), "a loss shows the score");
  game.Tap("MAP");
  game.RunSeconds(0.5f);
  Expect(!game.Sees("LEVEL FAILED"), "the map closes it");
});

}  // namespace
}  // namespace playtest
