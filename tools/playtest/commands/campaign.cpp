#include "tools/playtest/campaign.h"

#include "engine/base/format.h"
#include "engine/routine/time.h"
#include "game/data/save/player.h"
#include "game/data/state/global_data_source.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

std::string Play(Session& game, int lastLevel) {
  const int battles = PlayCampaign(game, lastLevel);
  const GlobalDataSource& totals = GlobalDataSource::Instance();
  return fmt::format("{} battles in {:.0f} s: {} stars, {} medals, {} dollars, {} diamonds", battles,
                     engine::Time::Now(), totals.starNumber, totals.medalNumber, corvane::Player::Instance().Dollars(),
                     corvane::Player::Instance().Diamonds());
}

std::vector<Run> Plan(const std::vector<std::string>& arguments) {
  const auto lastLevel = arguments.size() == 1 ? engine::ParseInt(arguments.front()) : std::nullopt;
  Expect(lastLevel && *lastLevel > 0, "the last level is given");
  return {{fmt::format("campaign {}", *lastLevel), [=](Session& game) { return Play(game, *lastLevel); }}};
}

const Command kCampaign("campaign", "N: from a fresh install through the real screens, up to that level", &Plan);

}  // namespace
}  // namespace playtest
