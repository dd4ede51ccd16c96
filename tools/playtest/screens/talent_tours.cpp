#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/shell/ui_book_mark_panel.h"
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
  Player::Instance().SetTalentPoint(points);
  OpenLobby(game);
  game.Tap("BtnTalent");
  game.WaitToSee("DRAW");
}

const Tour kDraw("Talents.Draw", [](Session& game) {
  OpenTalents(game, 15);
  game.Tap("Talent2");
  game.WaitToSee("Next Level +3%");
  game.TapTwice("Draw");
  game.RunSeconds(1);
  game.Shot("talents_draw");
  game.WaitToSee("LEVEL UP!");
  game.RunSeconds(0.5f);
  game.Shot("talents_result");
  int levels = 0;
  for (const auto& talent : Tables().Talent) levels += Player::Instance().GetTalentSkills(talent.ID);
  Expect(levels == 1 && Player::Instance().GetTalentPoint() == 5, "a draw is paid once and raises one talent");
  game.Tap("Box/Ok");
  game.WaitToSee("Overall Level:1");
  game.Shot("talents_short");
  Expect(game.Sees("GET POINTS"), "the button leads to more points");
});

const Tour kNoOdds("Talents.NoOdds", [](Session& game) {
  OpenTalents(game, 15);
  const_cast<corvane::TalentNumDefine&>(Tables().TalentNum.front()).skillRates.clear();
  game.Tap("Draw");
  game.RunSeconds(0.5f);
  Expect(Player::Instance().GetTalentPoint() == 15 && Player::Instance().GetDrawTalentCount() == 0,
         "a draw that can raise nothing is free");
  Expect(game.CanTap("Draw"), "the button stays usable");
});

}  // namespace
}  // namespace playtest
