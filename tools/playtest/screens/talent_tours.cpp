/*
 * Draws talents in the lobby's talent panel and checks the points spent, the levels gained and the
 * effect of one talent outside the battle. OpenTalents brings a tour to the panel with a known
 * number of points. Two tours then edit the odds in the talent table to make the outcome certain,
 * which they do before the tap that draws.
 */
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/entry/pre_level_panel.h"
#include "game/lobby/shell/ui_book_mark_panel.h"
#include "game/lobby/stamina/physical_contrl.h"
#include "tools/playtest/lobby.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

using corvane::ContrastTest;
using corvane::Player;

void OpenTalents(Session& game, int points) {
  game.options.featuresOff.push_back(ContrastTest::No_Stab);
  game.options.featuresOn.push_back(ContrastTest::ADD_DUNGEON_EXPEDITION);
  game.Boot();
  PassLevelsUpTo(UIBookMarkPanel::TALENT_OPEN_LEVEL, ShootPhase::Gold);
  // Set before the lobby opens, so the panel finds the tour's points when it is shown.
  Player::Instance().SetTalentPoint(points);
  OpenLobby(game);
  game.Tap("BtnTalent");
  game.WaitToSee("DRAW");
}

const Tour kDraw("Talents.Draw", [](Session& game) {
  OpenTalents(game, 15);
  game.Tap("Talent2");
  // The tip is looked up by its template, placeholders and all, while the next check looks for the
  // part that has been filled in.
  game.WaitToSee("{0}\n[Next Level +{1}%]");
  Expect(game.Sees("+3%]"), "the tip tells what the next level adds");
  game.TapTwice("Draw");
  game.RunSeconds(1);
  game.Shot("talents_draw");
  game.WaitToSee("LEVEL UP!");
  game.RunSeconds(0.5f);
  game.Shot("talents_result");
  int levels = 0;
  for (const auto& talent : Tables().Talent) levels += Player::Instance().GetTalentSkills(talent.ID);
  // Adding up all talents makes the check independent of which one the draw picks. The draw costs
  // 10 of the 15 points, so 5 must be left.
  Expect(levels == 1 && Player::Instance().GetTalentPoint() == 5, "a draw is paid once and raises one talent");
  game.Tap("Box/Ok");
  game.WaitToSee("Overall Level:1");
  game.Shot("talents_short");
  Expect(game.Sees("GET POINTS"), "the button leads to more points");
});

const Tour kNoOdds("Talents.NoOdds", [](Session& game) {
  OpenTalents(game, 15);
  // Edits the shared table in place, so the draw finds no talent to raise. Neither the points nor
  // the draw count may then move.
  const_cast<corvane::TalentNumDefine&>(Tables().TalentNum.front()).skillRates.clear();
  game.Tap("Draw");
  game.RunSeconds(0.5f);
  Expect(Player::Instance().GetTalentPoint() == 15 && Player::Instance().GetDrawTalentCount() == 0,
         "a draw that can raise nothing is free");
  Expect(game.CanTap("Draw"), "the button stays usable");
});

const Tour kRaisedTalentActs("Talents.RaisedTalentActs", [](Session& game) {
  constexpr int kStaminaTalent = 4;
  OpenTalents(game, 15);
  // The draw can only land on the stamina talent, whose effect shows outside the battle.
  const_cast<corvane::TalentNumDefine&>(Tables().TalentNum.front()).skillRates = {std::to_string(kStaminaTalent) +
                                                                                  ":100"};
  game.TapTwice("Draw");
  game.WaitToSee("LEVEL UP!");
  game.RunSeconds(0.5f);
  game.Shot("talents_stamina_raised");
  Expect(Player::Instance().GetTalentSkills(kStaminaTalent) == 1, "the draw raises the stamina talent");
  game.Tap("Box/Ok");

  game.Tap("BtnTargetPractice");
  WaitForLobby(game);
  // Both the saved stamina and the running value go to zero, so that Play meets an empty store and
  // the countdown starts from its full length.
  Player::Instance().SetHp(0);
  PhysicalContrl::physicalVaule = 0;
  PreLevelPanel::Open(StageWrapperData::OfLevel(UIBookMarkPanel::TALENT_OPEN_LEVEL), {nullptr, [](auto) {}});
  game.Tap("Box/Play");
  // 4% off 30 minutes leaves 1728 seconds, or 28:48, so the countdown starts among the times that
  // begin with 28:4. Without the talent it would start just under 30:00 and show 29:5.
  game.WaitToSee("28:4");
  game.RunSeconds(0.3f);
  game.Shot("talents_stamina_sooner");
  Expect(!game.Sees("29:5"), "a point of stamina comes back 4% sooner");
});

}  // namespace
}  // namespace playtest
