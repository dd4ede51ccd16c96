#include "tools/playtest/campaign.h"

#include "engine/scene/scenes.h"
#include "game/core/global.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/scene_name.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/lobby/shell/game_view.h"
#include "game/ui/system/loading_view.h"
#include "tools/playtest/battle.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/lobby.h"

namespace playtest {
namespace {

using Buttons = std::initializer_list<std::string_view>;

/// What a player in a hurry presses, the most urgent first.
constexpr Buttons kTowardsBattle = {"Skip", "LATER", "Refill", "PLAY ANYWAY", "PLAY", "Spin"};
constexpr Buttons kTowardsLobby = {"Skip", "CLAIM", "PlayAD", "MAP"};
constexpr float kSecondsBetweenTaps = 0.5f;
constexpr int kMostTaps = 60;

bool IsEnteringBattle() {
  const auto overlay = engine::Scenes::FindFirst<LoadingView>();
  return overlay && overlay->IsShowing();
}

void TapThrough(Session& game, Buttons buttons, std::string_view aim, const std::function<bool()>& reached) {
  for (int taps = 0; taps < kMostTaps && !game.RunUntil(reached, kSecondsBetweenTaps); ++taps) {
    const auto button = std::ranges::find_if(buttons, [&](std::string_view name) { return game.CanTap(name); });
    if (button == buttons.end()) continue;
    game.TapAt(*game.PointOf(*button));
    if (*button == "Refill") game.WatchAdvert();
  }
  game.WaitUntil(aim, reached, 1);
}

int HighestLevel() { return Qel::Data::PlayerProxy::Instance().maxlevel(); }

/// Once the lobby takes touches, its header shows what the player has.
void ExpectTotals() {
  const std::string stars = std::to_string(GlobalDataSource::Instance().starNumber);
  const std::string dollars = BattleDataSource::Numdispose(corvane::Player::Instance().Dollars());
  const std::string shown = fmt::format("{} stars, {} dollars", LobbyText("User/star/Label"), LobbyText("goldNum"));
  Expect(shown == fmt::format("{} stars, {} dollars", stars, dollars),
         fmt::format("the lobby shows {} stars and {} dollars, but it shows {}", stars, dollars, shown));
}

void EnterNextBattle(Session& game) {
  if (engine::Scenes::IsLoaded(SceneName::SplashScene)) game.LogIn();
  game.WaitUntil("the lobby or the first battle", [] { return GameView::root || IsEnteringBattle(); });
  if (GameView::root) {
    WaitForLobby(game);
    ExpectTotals();
    // Only the chapter map offers the next level after a battle; the older map waits for a tap.
    const bool isOffered = corvane::ContrastTest::IsOriginalMap() && BattleDataSource::Instance().isLevelEnd;
    if (!isOffered) TapLevel(game, HighestLevel() + 1);
  }
  StartOfferedLevel(game);
}

}  // namespace

void StartOfferedLevel(Session& game) {
  TapThrough(game, kTowardsBattle, "the level to start", IsEnteringBattle);
  WaitForBattle(game);
}

void LeaveBattle(Session& game) {
  WaitForResult(game);
  TapThrough(game, kTowardsLobby, "the lobby", [] { return static_cast<bool>(GameView::root); });
}

int PlayCampaign(Session& game, int lastLevel) {
  constexpr int kMostTries = 4;
  game.Boot();
  int battles = 0;
  for (int level = 0, tries = 0; HighestLevel() < lastLevel; ++battles) {
    EnterNextBattle(game);
    tries = std::exchange(level, Global::currLevel()) == Global::currLevel() ? tries + 1 : 1;
    Expect(tries <= kMostTries, fmt::format("level {} is got past within {} tries", level, kMostTries));
    Bot(game).PlayToWin();
    LeaveBattle(game);
    game.RunSeconds(1.5f);
    game.Shot(fmt::format("campaign{:02}-after-level{}", battles + 1, level));
  }
  if (battles > 0) WaitForLobby(game);
  return battles;
}

}  // namespace playtest
