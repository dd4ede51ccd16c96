/*
 * Plays the timed ranking race through the game's own screens, by taps and visible texts, and
 * checks the saved state behind them. OpenRace boots the game and stops on the race tab;
 * WinNextLevel and the tours start from that tab and return to it. Player, RankingManager,
 * PhysicalContrl and the wall clock are shared, so a step often relies on what earlier steps left
 * there. Rounds are ended by moving the wall clock, not by waiting.
 */
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/wall_clock.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/widget/canvas.h"
#include "engine/widget/image.h"
#include "game/battle/view/shoot_view.h"
#include "game/core/global.h"
#include "game/core/scene_name.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/shell/ui_book_mark_panel.h"
#include "game/lobby/stamina/physical_contrl.h"
#include "game/modes/ranking/ranking_level_enter.h"
#include "game/modes/ranking/ranking_manager.h"
#include "game/modes/ranking/ranking_run_clock.h"
#include "game/modes/ranking/ranking_settle_panel.h"
#include "game/services/local_sdk/local_sdk.h"
#include "proto/PlayerInfo.pb.h"
#include "tools/playtest/battle.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/lobby.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

using corvane::Player;

// Halved with integer division, so 1 to kLevels / 2 and kLevels / 2 + 1 to kLevels cover each
// level once even for an odd count: 5 would split into 2 and 3.
constexpr int kLevels = RankingManager::RankingLevelCount;

// The feature switches have to be set before Boot. The levels are passed before the lobby opens,
// because the leaderboard button belongs to a player who has reached its opening level.
void OpenRace(Session& game) {
  game.options.featuresOn.push_back(corvane::ContrastTest::OPEN_RANKING);
  game.options.featuresOff.push_back(corvane::ContrastTest::No_Stab);
  game.Boot();
  PassLevelsUpTo(UIBookMarkPanel::LEADERBOARD_OPEN_LEVEL, ShootPhase::Gold);
  OpenLobby(game);
  game.Tap("BtnLeaderboard");
  game.WaitToSee("TIME TRIAL");
}

// A robotid of 0 marks a run of the player's; rivals have another id. The result is 1 once a
// finished run has been placed, and 2 would mean that it was placed twice.
int PlayerEntries() {
  const auto board = Player::Instance().RankDatas();
  return static_cast<int>(std::ranges::count(board, 0, [](const auto& entry) { return entry->robotid(); }));
}

// Builds the path of a control in a level's row: Level(3, "Play") gives "Level3/Play". Rows count
// from 1.
std::string Level(int n, std::string_view part) { return "Level" + std::to_string(n) + "/" + std::string(part); }

/// From the race tab: plays its next level to a win and comes back to the tab.
void WinNextLevel(Session& game) {
  // RankingLv counts the levels already won, so with 4 won the next is 5. It is read before the
  // battle because the win changes it, and the check after the battle compares against this n.
  const int n = Player::Instance().RankingLv() + 1;
  game.Tap(Level(n, "Play"));
  game.WaitToSee("RACE LEVEL");
  // Each entry spends stamina, so a longer run of wins can arrive here with none left. The advert
  // then fills it and the entry closes by itself, which is why the same level is opened a second
  // time.
  if (game.CanTap("Box/Fill")) {
    game.Tap("Box/Fill");
    game.WatchAdvert();
    Expect(PhysicalContrl::physicalVaule == 5, "an advert fills the stamina");
    // The old entry must be gone first, or its title would still be on screen when the level is
    // tapped again.
    game.WaitUntil("the entry has closed", [&] { return !game.Sees("RACE LEVEL"); });
    game.Tap(Level(n, "Play"));
  }
  game.Tap("Box/Enter");
  WaitForBattle(game);
  Bot bot(game);
  bot.PlayToWin();
  game.WaitToSee("LEVEL CLEARED", 30);
  if (n == 1 || n == kLevels) {
    game.RunSeconds(1);
    game.Shot("ranking_won_" + std::to_string(n));
  }
  Expect(Player::Instance().RankingLv() == n, "a win counts one more level");
  game.WaitForScene("Game", 30);
  game.WaitToSee("TIME TRIAL", 20);
}

// The first half runs in a process of its own, so the second half begins like a real restart: it
// can only know what the first one saved.
const Tour kRace("Ranking.Race", [](Session& game) {
  // Carries the game time across, since nothing in the first process's memory reaches this one.
  const auto clockFile = game.DataFolder() / "clock-at-quit";
  const bool firstHalf = InOwnProcess([&] {
    OpenRace(game);
    game.RunSeconds(0.5f);
    game.Shot("ranking_panel");
    Expect(Player::Instance().RankActRound() == 1 && Player::Instance().RankDatas().size() == 60,
           "the race opens with sixty rivals");
    game.Tap("Player/Edit");
    game.WaitToSee("CONFIRM");
    game.Tap("Flags/JP/Flag");
    game.RunSeconds(0.5f);
    game.Shot("ranking_name_and_flag");
    game.Tap("Box/Confirm");
    Expect(Player::Instance().MRankData()->country() == "JP", "the chosen flag is kept");
    for (int n = 1; n <= kLevels / 2; ++n) WinNextLevel(game);
    game.RunSeconds(0.5f);
    game.Shot("ranking_half_way");
    // The clock is noted after quitting, so the time handed over is no earlier than anything saved
    // on the way out. A failed write makes the first half count as failed.
    game.Quit();
    return engine::WriteFile(clockFile, std::to_string(engine::WallClock::UnixSeconds()));
  });
  // Checked before the file is read, since value() needs a file that was written.
  Expect(firstHalf, "the first half of the race is run");
  // Clock and preferences are both brought up to date before OpenRace boots again, so that the
  // boot sees the first half's save at the time it was left.
  engine::WallClock::Set(std::stod(engine::ReadFile(clockFile).value()));
  engine::Preferences::Reload();

  OpenRace(game);
  Player& player = Player::Instance();
  Expect(player.RankingLv() == kLevels / 2 && player.IsStartCurRank() && game.CanTap(Level(kLevels / 2 + 1, "Play")),
         "the run goes on after a restart");
  // Kept for the checks on the board and after the reset, which must still show this same name.
  const std::string name = player.MRankData()->rankingsernum();
  for (int n = kLevels / 2 + 1; n <= kLevels; ++n) WinNextLevel(game);

  // A place of 0 means that no run is placed; paying out a round sets it back to 0.
  const int place = player.RankingOrder();
  Expect(place > 0 && PlayerEntries() == 1, "the finished run is placed once");
  game.Tap("Player/Board");
  game.WaitToSee("LEADERBOARD");
  game.RunSeconds(0.5f);
  game.Shot("ranking_board");
  Expect(game.Sees(name), "the board shows the player's row");
  constexpr int kRaceTipText = 30006;
  game.Tap("Help");
  game.RunSeconds(0.3f);
  game.Shot("ranking_board_tip");
  Expect(game.Sees(Global::GetLanguage(kRaceTipText)), "the tip explains the race");
  game.Tap("Tip/Box/Ok");

  // The board is closed and opened again after the clock moves, so the second reading is of a
  // fresh board. An equal time passes too: the check only rules out a leading time that gets
  // slower.
  const int before = player.RankDatas().front()->consumetime();
  engine::WallClock::Advance(60);
  game.Tap("Back");
  game.Tap("Player/Board");
  game.RunSeconds(0.5f);
  Expect(player.RankDatas().front()->consumetime() <= before, "the rivals' times move on with the clock");

  // A known balance makes the price visible: 1000 less the reset's 300 leaves 700.
  player.SetDollars(1000, "playtest");
  game.Tap("Reset");
  game.WaitToSee("Start your run again from level 1?");
  game.RunSeconds(0.5f);
  game.Shot("ranking_reset");
  game.Tap("Box/Buy");
  Expect(player.Dollars() == 700 && player.RankingLv() == 0 && !player.IsStartCurRank(), "a reset costs its price");
  // A reset clears the progress but not the placed run, so the place read for the award below is
  // still valid.
  Expect(player.MRankData()->rankingsernum() == name && player.MRankData()->country() == "JP" && PlayerEntries() == 1,
         "the name, the flag and the placed run stay");
  game.Tap("Back");
  Expect(game.CanTap(Level(1, "Play")), "the run begins again at the first level");

  // Worked out before the round ends, because paying the prize clears the place it is looked up
  // by.
  const int award = RankingManager::AwardForPlace(player.RankingOrder());
  // A whole round length, added part way through round 1, lands in round 2. The frames let the
  // game notice the change.
  engine::WallClock::Advance(RankingManager::RANK_TIME);
  game.RunFrames(2);
  Expect(player.RankActRound() == 2, "a new round begins");
  // Opening the board here holds the prize back: ROUND OVER is expected only after Back.
  game.Tap("Player/Board");
  Expect(!game.CanTap("Reset"), "the reset waits for the round's prize");
  game.Tap("Back");
  game.WaitToSee("ROUND OVER");
  game.RunSeconds(0.5f);
  game.Shot("ranking_reward");
  // The money is already in the balance while the window is showing, so COLLECT must not add to
  // it.
  Expect(player.Dollars() == 700 + award && player.RankingOrder() == 0, "the round's prize is paid by place");
  game.Tap("COLLECT");
  // Leaving the tab and returning gives a second payment its chance to happen; the balance must
  // not move.
  game.Tap("BtnTargetPractice");
  WaitForLobby(game);
  game.Tap("BtnLeaderboard");
  game.WaitToSee("TIME TRIAL");
  game.RunSeconds(1);
  Expect(!game.Sees("ROUND OVER") && player.Dollars() == 700 + award, "the prize is paid once");
});

// Covers the prize when the player leaves without seeing ROUND OVER. The place is set by hand
// instead of raced for, and the balance starts at 0, so whatever is there afterwards is the prize.
const Tour kDeferredPrize("Ranking.LeftBeforeThePrize", [](Session& game) {
  OpenRace(game);
  Player& player = Player::Instance();
  player.SetRankOrder(2);
  player.SetDollars(0, "playtest");
  game.Tap("Player/Board");
  game.Tap("Back");
  engine::WallClock::Advance(RankingManager::RANK_TIME);
  game.RunFrames(2);
  game.Tap("BtnTargetPractice");
  WaitForLobby(game);
  Expect(player.Dollars() == RankingManager::Top2_AwardGold && player.RankingOrder() == 0,
         "a prize that waited for the board is paid when the tab is left");
  game.Tap("BtnLeaderboard");
  game.WaitToSee("TIME TRIAL");
  game.RunSeconds(1);
  Expect(!game.Sees("ROUND OVER") && player.Dollars() == RankingManager::Top2_AwardGold, "and only once");
});

const Tour kLoss("Ranking.Loss", [](Session& game) {
  OpenRace(game);
  Player& player = Player::Instance();
  game.Tap(Level(1, "Play"));
  game.WaitToSee("RACE LEVEL");
  // The level is drawn by the time the entry shows. It is noted to prove later that a loss does
  // not draw another.
  const int drawn = RankingManager::Instance().curLv;
  game.Tap("Box/Enter");
  WaitForBattle(game);
  // Full stamina is 5, so 4 means that exactly one point was spent.
  Expect(player.IsStartCurRank() && player.Hp() == 4, "entering starts the run and spends a point of stamina");
  Bot bot(game);
  bot.WaitUntilReady();
  game.Shot("ranking_battle");
  // The score is shown against the target: with a target of 300 the text would be "0/300".
  const std::string target = "0/" + std::to_string(Tables().GetLevelByID(drawn)->rankTargetScore);
  Expect(engine::Scenes::FindFirst<RankingRunClock>() && game.Sees(target),
         "a race battle shows the run's clock and the level's target");
  bot.ShootTheSky();
  game.Tap("GiveUp");
  game.WaitToSee("NOT THIS TIME", 30);
  game.RunSeconds(0.5f);
  game.Shot("ranking_lost");
  const auto result = engine::Scenes::FindFirst<RankingSettlePanel>();
  const auto camera = result->Get<engine::Canvas>()->ViewCamera();
  // Compares addresses, so the canvas must use the very camera object that the panel holds. The
  // null test comes first because the rest reads through the pointer.
  Expect(camera && &camera->Object() == result->CanvasCamera().Get() && camera->orthographic &&
             camera->orthographicSize == RankingSettlePanel::kCameraSize,
         "the result is drawn through a camera of its own");
  game.Tap("Fail/Quit");
  game.WaitForScene("Game", 30);
  game.WaitToSee("TIME TRIAL", 20);
  Expect(player.RankingLv() == 0 && RankingManager::Instance().curLv == drawn && game.CanTap(Level(1, "Play")),
         "a loss changes nothing but the stamina");
  game.Tap(Level(1, "Play"));
  game.WaitToSee("RACE LEVEL");
  Expect(game.Sees(std::to_string(Tables().GetLevelByID(drawn)->rankTargetScore)), "the same level is offered again");
});

/// Taps that come while a replay is on its way: the pause button, Home and Escape must not start a second way out of
/// the battle, which would leave the lobby and the battle's load each half done.
const Tour kReplayThenHome("Ranking.ReplayThenHome", [](Session& game) {
  // Counted one after the other: the pause button is tried 0.4 s after Replay, and Home at 0.65 s.
  constexpr float kPauseButtonAfter = 0.4f, kHomeAfter = 0.25f;
  OpenRace(game);
  game.Tap(Level(1, "Play"));
  game.WaitToSee("RACE LEVEL");
  game.Tap("Box/Enter");
  WaitForBattle(game);
  Bot(game).WaitUntilReady();
  const int level = Global::currLevel();
  game.Tap("MenuBtn");
  game.Tap("ShootQuit/Box/Replay");
  game.RunSeconds(kPauseButtonAfter);
  // The button may already be gone, which is a good outcome too, so the tap is made only if it has
  // a place on screen.
  if (const auto button = game.PointOf("MenuBtn")) game.TapAt(*button);
  game.RunSeconds(kHomeAfter);
  game.Shot("ranking_replay_then_menu");
  if (const auto home = game.PointOf("ShootQuit/Box/Home")) game.TapAt(*home);
  // The old view has to go first. Otherwise it would satisfy the loop below at once and the
  // loading time would go unchecked.
  game.WaitUntil("the battle to be left", [] { return !engine::Scenes::FindFirst<ShootView>(); }, 10);
  while (!engine::Scenes::FindFirst<ShootView>()) {
    // Covers the gap in which the battle scene is active but its view is not there yet, with
    // Escape pressed on each frame of it.
    if (SceneName::isShootingScene(engine::Scenes::ActiveName())) {
      game.PressEscape();
      Expect(!game.CanTap("ShootQuit/Box/Home"), "the pause menu stays shut while the next battle loads");
    }
    game.RunFrames();
  }
  WaitForBattle(game);
  Expect(RankingManager::Instance().IsRanking && Global::currLevel() == level, "the replay is the same race level");
  game.Tap("MenuBtn");
  game.Tap("ShootQuit/Box/Home");
  game.WaitForScene("Game", 30);
  game.WaitToSee("TIME TRIAL", 20);
});

const Tour kNoStamina("Ranking.NoStamina", [](Session& game) {
  OpenRace(game);
  // Stamina is held both in the save and in a running counter, so both are emptied.
  Player::Instance().SetHp(0);
  PhysicalContrl::physicalVaule = 0;
  game.Tap(Level(1, "Play"));
  game.WaitToSee("RACE LEVEL");
  game.RunSeconds(0.5f);
  game.Shot("ranking_no_stamina");
  Expect(!game.CanTap("Box/Enter") && game.CanTap("Box/Fill"), "without stamina only the advert is offered");
  game.Tap("Box/Fill");
  game.SkipAdvert();
  game.RunSeconds(0.5f);
  Expect(PhysicalContrl::physicalVaule == 0 && game.CanTap("Box/Fill"), "a skipped advert gives nothing");
  using com::tessro::LocalSdk;
  LocalSdk::Instance().SetSupply(com::tessro::AdFormat::RewardedAd, com::tessro::AdSupply::NoFill);
  game.Tap("Box/Fill");
  // Half a second beyond the entry's own patience, so its wait has surely run out when the button
  // is checked.
  game.RunSeconds(RankingLevelEnter::kAdvertPatience + 0.5f);
  game.Shot("ranking_no_advert");
  Expect(PhysicalContrl::physicalVaule == 0 && game.CanTap("Box/Fill") && !game.CanTap("Fill/Loading"),
         "with no advert to be had the button comes back after the wait");
  // The supply is a setting on a shared instance, so it is put back.
  LocalSdk::Instance().SetSupply(com::tessro::AdFormat::RewardedAd, com::tessro::AdSupply::Fill);
  game.Tap("Box/Close");
  game.WaitUntil("the entry has closed", [&] { return !game.Sees("RACE LEVEL"); });
  // A curLv of 0 would mean that no level is drawn; closing the entry must not discard the draw.
  Expect(RankingManager::Instance().curLv != 0, "the level stays drawn");
});

}  // namespace
}  // namespace playtest
