/*
 * Registers the command that plays a campaign up to a given level, with or without buying. Plan
 * turns the words into one run, which passes a CampaignRun to PlayCampaign and then reports its
 * counts beside the totals that the game and the save hold. With --no-shop the verdict is turned
 * round: the run succeeds only if PlayCampaign throws a Stall.
 */
#include "tools/playtest/campaign.h"

#include "engine/base/format.h"
#include "engine/routine/time.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/save/player.h"
#include "game/data/state/global_data_source.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

int HighestLevel() { return Qel::Data::PlayerProxy::Instance().maxlevel(); }

std::string Totals(const CampaignRun& campaign) {
  const GlobalDataSource& totals = GlobalDataSource::Instance();
  const corvane::Player& player = corvane::Player::Instance();
  return fmt::format(
      "{} battles in {:.0f} s: {} stars, {} medals, {} dollars, {} diamonds; {} upgrades and {} weapons "
      "for {} dollars",
      campaign.battles, engine::Time::Now(), totals.starNumber, totals.medalNumber, player.Dollars(), player.Diamonds(),
      campaign.upgrades, campaign.weapons, campaign.spent);
}

std::string Play(Session& game, int lastLevel) {
  CampaignRun campaign;
  PlayCampaign(game, lastLevel, campaign);
  return Totals(campaign);
}

/// A player who never buys must get stuck before the end: the shop is part of the game.
std::string PlayWithoutShop(Session& game, int lastLevel) {
  // Filled in by reference, so the counts made before a Stall is thrown are still there to report.
  CampaignRun campaign{.buys = false};
  // Only a Stall counts as the expected ending; other failures pass through and fail the run.
  try {
    PlayCampaign(game, lastLevel, campaign);
  } catch (const Stall& stall) {
    return fmt::format("stalls after level {}, {}: {}", HighestLevel(), stall.what(), Totals(campaign));
  }
  Expect(false, fmt::format("a stall before level {}, but {}", lastLevel, Totals(campaign)));
  return {};
}

std::vector<Run> Plan(const std::vector<std::string>& arguments) {
  std::vector<std::string> words = arguments;
  // Erasing also tells whether the flag was there, wherever it stood: "20 --no-shop" and
  // "--no-shop 20" both leave just "20".
  const bool buys = std::erase(words, "--no-shop") == 0;
  const auto lastLevel = words.size() == 1 ? engine::ParseInt(words.front()) : std::nullopt;
  Expect(lastLevel && *lastLevel > 0, "the last level is given");
  return {{fmt::format("campaign {}{}", *lastLevel, buys ? "" : " --no-shop"),
           [=](Session& game) { return buys ? Play(game, *lastLevel) : PlayWithoutShop(game, *lastLevel); }}};
}

const Command kCampaign(
    "campaign",
    "N [--no-shop]: from a fresh install through the real screens, up to that level; without buying, it must stall",
    &Plan);

}  // namespace
}  // namespace playtest
