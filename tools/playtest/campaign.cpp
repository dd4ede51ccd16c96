/*
 * Plays level after level through the game's own screens. PlayCampaign repeats a round of
 * EnterNextBattle, a `Bot` that plays to the end, and LeaveBattle, until the save's highest level
 * reaches the goal. Between battles it taps the first button on offer from an ordered list, until
 * a condition on the game's state holds. The purchases and battles of the run are added up in the
 * caller's `CampaignRun`.
 */
#include "tools/playtest/campaign.h"

#include "engine/scene/scenes.h"
#include "game/core/global.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/scene_name.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/lobby/entry/popups/pop_tip_gragde_panel.h"
#include "game/lobby/shell/game_view.h"
#include "game/ui/framework/ui_base_controller.h"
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

// Taps at most one button, the earliest in the list that can be tapped, and does nothing if there
// is none. A refill is paid for with an advert, which has to be watched before going on.
void TapFirst(Session& game, Buttons buttons) {
  const auto button = std::ranges::find_if(buttons, [&](std::string_view name) { return game.CanTap(name); });
  if (button == buttons.end()) return;
  game.TapAt(*game.PointOf(*button));
  if (*button == "Refill") game.WatchAdvert();
}

void TapThrough(Session& game, Buttons buttons, std::string_view aim, const std::function<bool()>& reached) {
  // Every round first gives the game half a second to get there, so nothing is tapped once the
  // goal is reached. Sixty rounds make about 30 seconds, adverts aside.
  for (int taps = 0; taps < kMostTaps && !game.RunUntil(reached, kSecondsBetweenTaps); ++taps) TapFirst(game, buttons);
  game.WaitUntil(aim, reached, 1);
}

int HighestLevel() { return Qel::Data::PlayerProxy::Instance().maxlevel(); }

/// Once the lobby takes touches, its header shows what the player has.
void ExpectTotals() {
  const std::string stars = std::to_string(GlobalDataSource::Instance().starNumber);
  // Goes through the game's own number format, because the header's text is compared letter by
  // letter.
  const std::string dollars = BattleDataSource::Numdispose(corvane::Player::Instance().Dollars());
  const std::string shown = fmt::format("{} stars, {} dollars", LobbyText("User/star/Label"), LobbyText("goldNum"));
  Expect(shown == fmt::format("{} stars, {} dollars", stars, dollars),
         fmt::format("the lobby shows {} stars and {} dollars, but it shows {}", stars, dollars, shown));
}

/// The control that the shop's guide frames, if one can be touched.
engine::Ref<engine::SceneObject> Guided(Session& game) {
  for (const auto& control : game.Tappable()) {
    const auto frame = control->Find("GuideFrame");
    if (frame && frame->IsActiveInScene()) return control;
  }
  return nullptr;
}

/// From a hunt's weak-weapon popup, follows the shop's guide to each purchase and confirms it, until the shop
/// offers the fight and the hunt's popup is back.
void BuyWhatTheHuntNeeds(Session& game, CampaignRun& campaign) {
  // A step is one look at the shop, half a second apart, whether or not it taps anything. This
  // bound ends the loop if the guide leads nowhere.
  constexpr int kMostSteps = 80;
  const int hunt = Global::currLevel();
  game.Tap("btn_Gragde");
  for (int steps = 0; steps < kMostSteps; ++steps) {
    game.RunSeconds(kSecondsBetweenTaps);
    if (game.CanTap("CONFIRM")) {
      // Read before the tap, which may close the panel that tells an upgrade from a new weapon.
      const bool upgrades = Ludra::UIBaseController::Instance()->IsOpen(Ludra::UITag::WeaponUpgradeUIPanel);
      const int before = corvane::Player::Instance().Dollars();
      game.Tap("CONFIRM");
      // Takes the price from the balance itself: 500 dollars before and 300 after add 200 to what
      // was spent.
      campaign.spent += before - corvane::Player::Instance().Dollars();
      ++(upgrades ? campaign.upgrades : campaign.weapons);
      continue;
    }
    const auto guided = Guided(game);
    if (!guided) continue;
    const std::string name = guided->Name();
    game.TapObject(guided);
    if (name == "FightBtn") return;
    // Only this button is expected to bring up a confirmation. If none appears, the dollars are
    // taken to be short; if one does, the next step confirms it.
    if (name != "GreenBtn") continue;
    game.RunSeconds(kSecondsBetweenTaps);
    Expect(game.CanTap("CONFIRM"), fmt::format("the dollars for what hunt {} needs, but there are {}", hunt,
                                               corvane::Player::Instance().Dollars()));
  }
  Expect(false, fmt::format("the shop to offer the fight within {} steps", kMostSteps));
}

/// A hunt's popup that finds the weapon too weak, or nothing.
engine::Ref<PopTipGragdePanel> WeakWeaponWarning(Session& game) {
  const auto popup = engine::Scenes::FindFirst<PopTipGragdePanel>();
  return popup && game.CanTap("btn_Gragde") ? popup : nullptr;
}

void EnterNextBattle(Session& game, CampaignRun& campaign) {
  if (engine::Scenes::IsLoaded(SceneName::SplashScene)) game.LogIn();
  // The game may go straight into a battle without showing the lobby. Then there are no totals to
  // compare and no level to tap.
  game.WaitUntil("the lobby or the first battle", [] { return GameView::root || IsEnteringBattle(); });
  if (GameView::root) {
    WaitForLobby(game);
    ExpectTotals();
    // Only the chapter map offers the next level after a battle; the older map waits for a tap.
    const bool isOffered = corvane::ContrastTest::IsOriginalMap() && BattleDataSource::Instance().isLevelEnd;
    if (!isOffered) TapLevel(game, HighestLevel() + 1);
  }
  StartOfferedLevel(game, &campaign);
}

}  // namespace

// Without a `campaign` nothing is bought, and a weak-weapon popup is handled like any other, by
// its PLAY ANYWAY button.
void StartOfferedLevel(Session& game, CampaignRun* campaign) {
  for (int taps = 0; taps < kMostTaps && !game.RunUntil(IsEnteringBattle, kSecondsBetweenTaps); ++taps) {
    if (campaign && WeakWeaponWarning(game)) {
      if (campaign->buys) {
        BuyWhatTheHuntNeeds(game, *campaign);
        // Buying ends back at the popup, so the next round looks afresh instead of tapping at
        // once.
        continue;
      }
      // A run that does not buy can go on only if the popup lets the weak weapon through.
      if (!game.CanTap("PLAY ANYWAY")) throw Stall(fmt::format("hunt {} turns the weapon away", Global::currLevel()));
    }
    TapFirst(game, kTowardsBattle);
  }
  game.WaitUntil("the level to start", IsEnteringBattle, 1);
  WaitForBattle(game);
}

void LeaveBattle(Session& game) {
  WaitForResult(game);
  TapThrough(game, kTowardsLobby, "the lobby", [] { return static_cast<bool>(GameView::root); });
}

void PlayCampaign(Session& game, int lastLevel, CampaignRun& campaign) {
  constexpr int kMostTries = 4;
  game.Boot();
  // A reference, so the count reaches the caller even when a later step throws.
  int& battles = campaign.battles;
  for (int level = 0, tries = 0; HighestLevel() < lastLevel; ++battles) {
    EnterNextBattle(game, campaign);
    // The exchange hands back the level of the round before while storing the present one. The
    // same level again adds a try and another one starts at 1, so entering a level for the fifth
    // time in a row throws.
    tries = std::exchange(level, Global::currLevel()) == Global::currLevel() ? tries + 1 : 1;
    if (tries > kMostTries) throw Stall(fmt::format("level {} is lost {} times", level, kMostTries));
    Bot(game).PlayToWin();
    LeaveBattle(game);
    game.RunSeconds(1.5f);
    // `battles` goes up only after the round, so 1 is added here and the first picture is numbered
    // 01.
    game.Shot(fmt::format("campaign{:02}-after-level{}", battles + 1, level));
  }
  // If the save had already reached the goal, nothing was entered after booting and there may be
  // no lobby to wait for.
  if (battles > 0) WaitForLobby(game);
}

}  // namespace playtest
